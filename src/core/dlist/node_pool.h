// Memory for the nodes of one store.
//
// Nodes are carved one after another from blocks fresh from the system (mapped anonymous memory,
// zero until first touched), so a new node needs no clearing; blocks double in size with the
// store, up to 64 MB. A node given back is kept for the next Take, which clears it. Release
// returns every block at once: the store calls it when it no longer holds a node, so freeing a
// whole store costs no return to the system per node.
#ifndef CORVANE_DLIST_NODE_POOL_H_
#define CORVANE_DLIST_NODE_POOL_H_

#include <cstddef>
#include <cstdint>
#include <vector>

struct TDListNode;

class NodePool {
 public:
  NodePool() = default;
  ~NodePool() { Release(); }
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;

  // A node whose every byte is zero. Throws std::bad_alloc when no memory can be had.
  TDListNode* Take();
  // Node comes back for reuse; what it holds no longer matters.
  void Give(TDListNode* node);
  // Returns every block; no node taken from the pool may be used afterwards.
  void Release();

  // For tests: after Count more nodes were taken from any pool, the next Take throws
  // std::bad_alloc, once; -1: Take fails only when the system has no memory.
  static void FailTakeAfter(int64_t count);

 private:
  struct Block {
    void* data;
    size_t size;
  };

  std::vector<Block> blocks_;
  char* next_ = nullptr;  // the rest of the newest block
  char* end_ = nullptr;
  TDListNode* given_ = nullptr;  // nodes given back, chained through Parent
};

#endif  // CORVANE_DLIST_NODE_POOL_H_
