// Helpers shared by the keyed store's tests.
#ifndef CORVANE_TESTS_DLIST_TEST_UTIL_H_
#define CORVANE_TESTS_DLIST_TEST_UTIL_H_

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dlist.h"

// Entry data for tests: a heap string naming the entry, freed by the recorder.
inline void* Cell(const std::string& text) { return new std::string(text); }

// Records every OnDisposeStructure call and frees the cell.
struct DisposeLog {
  std::vector<std::string> texts;
  std::vector<int32_t> structures;

  void Bind(TDList& list) {
    list.OnDisposeStructure = [this](TObject*, int32_t Structure, void* Properties) {
      auto* cell = static_cast<std::string*>(Properties);
      texts.push_back(*cell);
      structures.push_back(Structure);
      delete cell;
    };
  }
};

// Keys of the range in the order First/Next report them.
inline std::vector<std::string> Walk(TDList& list, const std::string& Prefix, int32_t MinLevel,
                                     int32_t MaxLevel) {
  std::vector<std::string> keys;
  list.SetRange(Prefix, MinLevel, MaxLevel);
  for (bool more = list.First(); more; more = list.Next()) {
    std::string key;
    list.GetKey(key);
    keys.push_back(key);
  }
  return keys;
}

// A fresh directory under /tmp, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dlist-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

inline std::string ReadAll(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Little-endian 32-bit field, as the file form writes it.
inline std::string Le32(int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                     static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
}

#endif  // CORVANE_TESTS_DLIST_TEST_UTIL_H_
