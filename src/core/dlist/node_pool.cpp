/*
 * Take looks for a node first in the chain of returned nodes, then in the rest of the newest
 * block, and maps a new block last. Give pushes onto that chain, so the node returned last is
 * reused first. Release unmaps the blocks and resets the chain and the block pointers together,
 * after which Take can start afresh.
 */
#include "node_pool.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

#include <sys/mman.h>

#include "dlist.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define POOL_POISON(p, n) ((void)(p), (void)(n))
#define POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace {

static_assert(std::is_trivial_v<TDListNode>, "nodes are handed out as zeroed raw memory");

constexpr size_t kFirstBlock = size_t{64} << 10;
constexpr size_t kLargestBlock = size_t{64} << 20;

int64_t takes_before_failure = -1;

// Size zeroed bytes fresh from the system, filled on first touch; nullptr when none can be had.
void* MapZeroedBlock(size_t size) {
  void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return block == MAP_FAILED ? nullptr : block;
}

}  // namespace

void NodePool::FailTakeAfter(int64_t count) { takes_before_failure = count; }

TDListNode* NodePool::Take() {
  // With a count of 2, two calls pass and the third throws, leaving the counter at -1, which
  // disarms it.
  if (takes_before_failure >= 0 && takes_before_failure-- == 0) throw std::bad_alloc();
  if (given_ != nullptr) {
    TDListNode* node = given_;
    POOL_UNPOISON(node, sizeof(TDListNode));
    // The link must be read before the memset wipes it.
    given_ = node->Parent;
    std::memset(static_cast<void*>(node), 0, sizeof(TDListNode));
    return node;
  }
  if (static_cast<size_t>(end_ - next_) < sizeof(TDListNode)) {
    const size_t size =
        blocks_.empty() ? kFirstBlock : std::min(2 * blocks_.back().size, kLargestBlock);
    // Room for the entry is made before mapping, so push_back cannot throw and lose the new block.
    blocks_.reserve(blocks_.size() + 1);
    void* data = MapZeroedBlock(size);
    if (data == nullptr) throw std::bad_alloc();
    blocks_.push_back({data, size});
    next_ = static_cast<char*>(data);
    end_ = next_ + size;
  }
  auto* node = reinterpret_cast<TDListNode*>(next_);
  next_ += sizeof(TDListNode);
  return node;
}

void NodePool::Give(TDListNode* node) {
  node->Parent = given_;
  given_ = node;
  // Poisoned only after the link is written, since Parent lies inside the node.
  POOL_POISON(node, sizeof(TDListNode));
}

void NodePool::Release() {
  for (const Block& block : blocks_) {
    POOL_UNPOISON(block.data, block.size);
    munmap(block.data, block.size);
  }
  blocks_.clear();
  next_ = end_ = nullptr;
  given_ = nullptr;
}
