// The file form: bytes, backup, loading damaged files, safe saving.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "dlist.h"
#include "dlist_test_util.h"
#include "file_services.h"

namespace {

using Keys = std::vector<std::string>;

// Workbench-style handlers: a text cell per entry of Structure 1.
void BindCells(TDList& list, DisposeLog& log) {
  // The recorder becomes the dispose handler, so each cell made by the load handler below is freed
  // when its entry goes.
  log.Bind(list);
  // Both handlers must treat a Structure alike: for 1 there is a length and a text, for others
  // nothing. If one wrote or read more than the other, the next record would start at the wrong
  // byte. A nil pointer is written as an empty text and so comes back as an empty cell, not as
  // nil.
  list.OnSaveStructure = [](TObject*, int32_t s, void* p, int32_t h, int32_t) {
    if (s == 1) WriteString(h, p ? *static_cast<std::string*>(p) : std::string());
  };
  list.OnLoadStructure = [](TObject*, int32_t s, void*& p, int32_t h, int32_t) {
    if (s != 1) return;
    auto* cell = new std::string;
    // The cell is handed over even when the text is cut short. The load then drops the record and
    // passes the cell to the dispose handler, which the damaged-file cases count.
    ReadString(h, *cell);
    p = cell;
  };
}

// Keeps three outcomes apart that a plain string would merge: no entry, an entry without data, and
// an entry with an empty text.
std::string TextOf(TDList& list, const std::string& Key) {
  int32_t s;
  void* p;
  if (!list.Find(Key, s, p)) return "<absent>";
  return p ? *static_cast<std::string*>(p) : "<nil>";
}

// Builds one record by hand: key length, key, Structure and, if given, text length and text.
// Record("ab", 7) is 4 + 2 + 4 = 10 bytes. Leaving the text out lets a test append a damaged one
// for Structure 1.
std::string Record(const std::string& Key, int32_t Structure, const std::string* text = nullptr) {
  std::string r = Le32(static_cast<int32_t>(Key.size())) + Key + Le32(Structure);
  if (text) r += Le32(static_cast<int32_t>(text->size())) + *text;
  return r;
}

// Counts every entry in the folder, so a leftover temporary or an unexpected backup shows up
// without its name being known.
size_t FilesIn(const std::string& dir) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

// log_ is declared before list_ because the store's destructor may still report to it. Only tests
// that call BindCells have handlers; the others store nil data.
class FileTest : public ::testing::Test {
 protected:
  TempDir dir_;
  DisposeLog log_;
  TDList list_{nullptr};
};

TEST_F(FileTest, FourteenByteFile) {
  list_.Add("ab", 7, nullptr);
  list_.SetRange("", 0, 0);
  const std::string name = dir_.File("f.cvw");
  list_.SaveToFile(name, 1);
  // Format number 4, key length 4, key 2 and Structure 4 make 14 bytes. The length is passed
  // explicitly because the literal contains zero bytes.
  EXPECT_EQ(ReadAll(name), std::string("\x01\0\0\0\x02\0\0\0ab\x07\0\0\0", 14));
  EXPECT_EQ(FilesIn(dir_.Path()), 1u);  // no backup of a new file, no temporary left

  TDList back(nullptr);
  back.LoadFromFile(name, 1);
  int32_t s = 0;
  void* p = &s;
  ASSERT_TRUE(back.Find("ab", s, p));
  EXPECT_EQ(s, 7);
  EXPECT_EQ(p, nullptr);
}

TEST_F(FileTest, SavedBytesFollowRange) {
  list_.Separator = '~';
  for (const char* k : {"Var", "Var~A", "Var~B", "Page~M2~A", "DE1"}) list_.Add(k, 2, nullptr);
  struct Case {
    std::string prefix;
    int32_t min_level, max_level;
    std::string records;
  };
  // Levels count the separators after the prefix: behind "Var", the rest "~A" has one, so that
  // range needs level 1, while behind "Var~" the rest "A" has none.
  const Case cases[] = {
      {"Var~", 0, 0, Record("Var~A", 2) + Record("Var~B", 2)},
      {"Var", 1, 1, Record("Var~A", 2) + Record("Var~B", 2)},  // the prefix key is not written
      {"", 0, 0, Record("DE1", 2) + Record("Var", 2)},
      {"None", 0, 9, ""},
  };
  for (const Case& c : cases) {
    list_.SetRange(c.prefix, c.min_level, c.max_level);
    list_.SaveToFile(dir_.File("r.cvw"), 3);
    EXPECT_EQ(ReadAll(dir_.File("r.cvw")), Le32(3) + c.records) << c.prefix;
  }
  TDList empty(nullptr);
  empty.SaveToFile(dir_.File("e.cvw"), 1);
  // With nothing to write, the file still holds its 4-byte format number.
  EXPECT_EQ(ReadAll(dir_.File("e.cvw")), Le32(1));
}

TEST_F(FileTest, RoundTripWithHeaderAndTexts) {
  BindCells(list_, log_);
  list_.Separator = '~';
  // A zero byte, 255 and CR LF must survive, which shows that texts are written by length and
  // without any line-break conversion. The 5 keeps the leading zero from ending the string.
  const std::string binary("\0\xff\r\n%", 5);
  list_.Add("DE1", 1, Cell("/out"));
  list_.Add("Var~X", 1, Cell(""));
  list_.Add("Page~M2~X", 1, Cell(binary));
  list_.Add("Page~M3~X", 1, nullptr);  // saved as an empty text
  list_.Add("Other", 5, nullptr);      // not Structure 1: no text
  list_.OnFileHeader = [](TObject*, int32_t h, THeaderAction a, int32_t f, int32_t pos) {
    EXPECT_EQ(a, haSave);
    EXPECT_EQ(f, 1);
    // The header handler runs at offset 4, just behind the format number and before the first
    // record. The load handler below must read exactly what this one writes, or the records would
    // be read from the wrong place.
    EXPECT_EQ(pos, 4);
    WriteString(h, "hdr");
  };
  list_.SetRange("", 0, 2);
  list_.SaveToFile(dir_.File("p.cvw"), 1);

  DisposeLog back_log;
  TDList back(nullptr);
  BindCells(back, back_log);
  std::string header;
  back.OnFileHeader = [&](TObject*, int32_t h, THeaderAction a, int32_t f, int32_t pos) {
    EXPECT_EQ(a, haLoad);
    EXPECT_EQ(f, 1);
    EXPECT_EQ(pos, 4);
    ReadString(h, header);
  };
  back.LoadFromFile(dir_.File("p.cvw"), 1);
  EXPECT_EQ(header, "hdr");
  EXPECT_EQ(TextOf(back, "DE1"), "/out");
  EXPECT_EQ(TextOf(back, "Var~X"), "");
  EXPECT_EQ(TextOf(back, "Page~M2~X"), binary);
  EXPECT_EQ(TextOf(back, "Page~M3~X"), "");
  EXPECT_EQ(TextOf(back, "Other"), "<nil>");
  // The separator of back was never set to '~', but the walks still agree: levels 0 to 2 take in
  // all of these keys with either separator.
  EXPECT_EQ(Walk(back, "", 0, 2), Walk(list_, "", 0, 2));
}

TEST_F(FileTest, SaveEndsEnumerationButKeepsRange) {
  list_.Add("a", 1, nullptr);
  list_.Add("b", 1, nullptr);
  list_.SetRange("", 0, 0);
  ASSERT_TRUE(list_.First());
  list_.SaveToFile(dir_.File("s.cvw"), 1);
  EXPECT_EQ(Walk(list_, "", 0, 0), (Keys{"a", "b"}));
}

// A filter that deletes the entry it is offered: a deleted entry is not written, and a walk
// whose cursor node was freed ends there.
TEST_F(FileTest, FilterDeletingDuringSave) {
  struct Case {
    const char* victim;
    std::string records;
  };
  // "a" shares the root with "b" and "z", so deleting it frees no node. "xm" is alone in the node
  // below "x"; that node is freed, the walk ends and "z" is not written.
  const Case cases[] = {
      {"a", Record("b", 1) + Record("xm", 1) + Record("z", 1)},  // the node survives
      {"xm", Record("a", 1) + Record("b", 1)},                   // its node is freed
  };
  for (const Case& c : cases) {
    TDList store(nullptr);
    for (const char* k : {"a", "b", "xm", "z"}) store.Add(k, 1, nullptr);
    store.OnFilter = [&](TObject*, const std::string& key, int32_t, void*, bool&) {
      if (key == c.victim) store.Delete(key);
    };
    // Only the surviving entries, all with Structure 1, reach the save handler.
    store.OnSaveStructure = [&](TObject*, int32_t s, void*, int32_t, int32_t) {
      EXPECT_EQ(s, 1) << c.victim;
    };
    store.SetRange("", 0, 0);
    store.SaveToFile(dir_.File("d.cvw"), 1);
    EXPECT_EQ(ReadAll(dir_.File("d.cvw")), Le32(1) + c.records) << c.victim;
  }
}

TEST(BackupNameTest, DirectoryThenBackupOfThenName) {
  // Both '/' and '\' end a directory part, and the last of either kind counts: "a/b\c" splits
  // after the backslash.
  const std::pair<std::string, std::string> cases[] = {
      {"/home/u/home.cvw", "/home/u/Backup of home.cvw"},
      {"home.cvw", "Backup of home.cvw"},
      {"work\\home.cvw", "work\\Backup of home.cvw"},
      {"a/b\\c", "a/b\\Backup of c"},
  };
  for (const auto& [name, backup] : cases) EXPECT_EQ(BackupFileName(name), backup);
}

TEST_F(FileTest, SecondSaveReplacesBackup) {
  const std::string name = dir_.File("home.cvw");
  list_.SetRange("", 0, 0);
  list_.Add("one", 1, nullptr);
  list_.SaveToFile(name, 1);
  const std::string first = ReadAll(name);
  list_.Add("two", 1, nullptr);
  list_.SaveToFile(name, 1);
  const std::string second = ReadAll(name);
  EXPECT_EQ(ReadAll(dir_.File("Backup of home.cvw")), first);
  list_.Add("three", 1, nullptr);
  list_.SaveToFile(name, 1);
  // The backup holds the file as it was just before the latest save. There is only one, so three
  // saves still leave two files.
  EXPECT_EQ(ReadAll(dir_.File("Backup of home.cvw")), second);
  EXPECT_EQ(FilesIn(dir_.Path()), 2u);
}

// Save failures: the old file and its backup stay as they were, no temporary stays behind.
class SaveFailureTest : public FileTest {
 protected:
  // Both files get known contents without going through the store, so any change by a failed save
  // can be seen. The 20000-character text is far larger than the file-size limit set in the next
  // test.
  void SetUp() override {
    name_ = dir_.File("home.cvw");
    WriteAll(name_, "old file");
    WriteAll(dir_.File("Backup of home.cvw"), "old backup");
    BindCells(list_, log_);
    list_.SetRange("", 0, 0);
    list_.Add("k", 1, Cell(std::string(20000, 'x')));
  }
  void ExpectUntouched() {
    EXPECT_EQ(ReadAll(name_), "old file");
    EXPECT_EQ(ReadAll(dir_.File("Backup of home.cvw")), "old backup");
    // Two files means that neither a temporary nor a new target was left behind.
    EXPECT_EQ(FilesIn(dir_.Path()), 2u);
  }
  std::string name_;
};

TEST_F(SaveFailureTest, WriteFailureThrowsNamingFile) {
  // A file-size limit makes the writes fail (EFBIG), also for root.
  struct rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  // SIGXFSZ ends the process by default. While it is ignored, the write fails with EFBIG instead,
  // which the save can report.
  auto old_handler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Only the soft limit is lowered. A process without privileges could not raise the hard limit
  // again afterwards.
  small.rlim_cur = 1000;
  setrlimit(RLIMIT_FSIZE, &small);
  try {
    list_.SaveToFile(name_, 1);
    ADD_FAILURE() << "no exception";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(name_), std::string::npos) << e.what();
  }
  // Limit and signal handler apply to the whole process, so they are put back before anything else
  // writes a file.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, old_handler);
  ExpectUntouched();
}

// A new file cannot be made in a folder that is not writable. (An existing writable file there
// is written into, after its backup; see safe_save_test.cpp.)
TEST_F(SaveFailureTest, UnwritableDirectoryThrows) {
  // Root is not held back by the permission bits, so the save would succeed and the test would
  // prove nothing.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
  chmod(dir_.Path().c_str(), 0555);
  EXPECT_THROW(list_.SaveToFile(dir_.File("new.cvw"), 1), FileError);
  chmod(dir_.Path().c_str(), 0755);
  ExpectUntouched();
}

TEST_F(SaveFailureTest, MissingDirectoryThrows) {
  EXPECT_THROW(list_.SaveToFile(dir_.File("no/such.cvw"), 1), FileError);
  ExpectUntouched();
}

TEST_F(SaveFailureTest, HandlerExceptionPassesAfterCleanUp) {
  list_.OnSaveStructure = [](TObject*, int32_t, void*, int32_t, int32_t) {
    throw std::logic_error("handler");
  };
  // The handler's own exception type reaches the caller; it is not turned into a FileError.
  EXPECT_THROW(list_.SaveToFile(name_, 1), std::logic_error);
  ExpectUntouched();
}

class LoadTest : public FileTest {
 protected:
  LoadTest() { BindCells(list_, log_); }
  // Returns the answer of LoadFromFile, which is false when a record was cut short. Each call
  // overwrites the same input file.
  bool Load(const std::string& bytes, int32_t MaxFormat = 1) {
    WriteAll(dir_.File("in.cvw"), bytes);
    return list_.LoadFromFile(dir_.File("in.cvw"), MaxFormat);
  }
  // Levels 0 to 9 take in every key these tests load.
  Keys Loaded() { return Walk(list_, "", 0, 9); }
};

TEST_F(LoadTest, FormatNumberDecidesAcceptance) {
  struct Case {
    std::string bytes;
    int32_t max_format;
    bool accepted;
  };
  const std::string text = "t";
  const std::string record = Record("k", 1, &text);
  // The format number is compared as a signed value and only upwards: 2 is refused when 1 is the
  // maximum, while 0 and -5 are accepted.
  const Case cases[] = {
      {Le32(2) + record, 1, false},
      {Le32(1) + record, 1, true},
      {Le32(0) + record, 1, true},
      {Le32(-5) + record, 1, true},
      {Le32(7) + record, 7, true},
      // Shorter than a format number: refused.
      {std::string("\x01\0\0", 3), 1, false},
      {"", 1, false},
  };
  for (const Case& c : cases) {
    TDList store(nullptr);
    int events = 0;
    store.OnFileHeader = [&](TObject*, int32_t, THeaderAction, int32_t, int32_t) { ++events; };
    store.OnLoadStructure = [&](TObject*, int32_t, void*&, int32_t h, int32_t) {
      std::string s;
      // The text has to be read although it is not kept; otherwise its bytes would be taken for
      // the next record.
      ReadString(h, s);
      ++events;
    };
    WriteAll(dir_.File("f"), c.bytes);
    store.LoadFromFile(dir_.File("f"), c.max_format);
    int32_t s;
    void* p;
    EXPECT_EQ(store.Find("k", s, p), c.accepted) << c.bytes.size() << " " << c.max_format;
    // An accepted file gives two events, one for the header and one for the single record. A
    // refused file must call neither handler.
    EXPECT_EQ(events, c.accepted ? 2 : 0) << c.bytes.size() << " " << c.max_format;
  }
  // A missing file raises no exception and leaves the store empty.
  list_.LoadFromFile(dir_.File("missing"), 1);
  EXPECT_TRUE(Loaded().empty());
}

TEST_F(LoadTest, MergesIntoStore) {
  list_.Add("keep", 1, Cell("kept"));
  list_.Add("swap", 1, Cell("old"));
  list_.Add("bare", 1, nullptr);
  const std::string a = "new", b = "filled";
  Load(Le32(1) + Record("swap", 1, &a) + Record("bare", 1, &b));
  EXPECT_EQ(TextOf(list_, "keep"), "kept");
  EXPECT_EQ(TextOf(list_, "swap"), "new");
  EXPECT_EQ(TextOf(list_, "bare"), "filled");
  // Only "swap" had data to give up: "bare" held nil and "keep" was not in the file.
  EXPECT_EQ(log_.texts, Keys{"old"});
}

TEST_F(LoadTest, DamagedFilesKeepWholeRecordsOnly) {
  const std::string t1 = "first", t2 = "second";
  const std::string good = Le32(1) + Record("a", 1, &t1) + Record("b", 1, &t2);
  // These bytes are the length 2147483647, the largest an int32_t holds, and far more than what is
  // left in the file.
  const std::string big = std::string("\xff\xff\xff\x7f", 4);
  struct Case {
    const char* what;
    std::string bytes;
    Keys expected;
    size_t disposed_on_load;  // cells of dropped records handed back
    bool whole;               // what LoadFromFile answers: no record cut short
  };
  // A cell is handed back only if the load handler ran before the record was dropped. A cut key or
  // Structure stops earlier and gives 0, a cut text gives 1. An empty key is read whole, text
  // included, but cannot be stored, so its cell is handed back too and the load goes on.
  const Case cases[] = {
      {"whole", good, {"a", "b"}, 0, true},
      // Fewer than 4 bytes after the last record: no key length, the normal end.
      {"one stray byte", good + "x", {"a", "b"}, 0, true},
      {"three stray bytes", good + "xyz", {"a", "b"}, 0, true},
      {"key cut", good + Le32(5) + "ab", {"a", "b"}, 0, false},
      {"structure cut", good + Le32(1) + "c" + std::string("\x01\0", 2), {"a", "b"}, 0, false},
      {"text cut", good + Record("c", 1) + Le32(10) + "abc", {"a", "b"}, 1, false},
      {"text length cut", good + Record("c", 1) + "\x01", {"a", "b"}, 1, false},
      {"huge key length", Le32(1) + big + "0123456789ab", {}, 0, false},
      {"huge text length", Le32(1) + Record("c", 1) + big + "012", {}, 1, false},
      // A length of 0 or less is an empty key or text, not damage: the load goes on.
      {"negative key length",
       Le32(1) + Le32(-1) + Le32(1) + Le32(0) + Record("a", 1, &t1),
       {"a"},
       1,
       true},
      {"negative text length",
       Le32(1) + Record("c", 1) + Le32(-3) + Record("a", 1, &t1),
       {"a", "c"},
       0,
       true},
      {"empty key", Le32(1) + Record("", 1, &t1) + Record("b", 1, &t2), {"b"}, 1, true},
  };
  for (const Case& c : cases) {
    list_.Clear();
    // Clear has just disposed the cells of the case before. The log is emptied after it so that
    // the count covers this load alone.
    log_.texts.clear();
    EXPECT_EQ(Load(c.bytes), c.whole) << c.what;
    EXPECT_EQ(Loaded(), c.expected) << c.what;
    EXPECT_EQ(log_.texts.size(), c.disposed_on_load) << c.what;
    if (c.expected == Keys{"a", "b"}) {
      EXPECT_EQ(TextOf(list_, "a") + TextOf(list_, "b"), "firstsecond") << c.what;
    }
  }
}

TEST_F(LoadTest, NonPositiveLengthsReadAsEmpty) {
  const std::string t = "t";
  // The first record has an empty key and Structure 2, so it has no text and is not stored. "c"
  // has text length -1 and gets an empty cell, and "d" is read from the right place.
  Load(Le32(1) + Le32(-7) + Le32(2) + Record("c", 1) + Le32(-1) + Record("d", 1, &t));
  EXPECT_EQ(Loaded(), (Keys{"c", "d"}));
  EXPECT_EQ(TextOf(list_, "c"), "");
  EXPECT_EQ(TextOf(list_, "d"), "t");
}

TEST_F(LoadTest, HandlerExceptionKeepsRecordsSoFarAndClosesFile) {
  const std::string t = "x";
  WriteAll(dir_.File("in.cvw"), Le32(1) + Record("a", 1, &t) + Record("b", 2) + Record("c", 1, &t));
  // Replaces only the load handler; the dispose handler from BindCells still frees the cells.
  list_.OnLoadStructure = [](TObject*, int32_t s, void*& p, int32_t h, int32_t) {
    if (s == 2) throw std::runtime_error("bad");
    auto* cell = new std::string;
    ReadString(h, *cell);
    p = cell;
  };
  EXPECT_THROW(list_.LoadFromFile(dir_.File("in.cvw"), 1), std::runtime_error);
  // "a" was stored before the handler threw at "b", and "c" was never reached.
  EXPECT_EQ(Loaded(), Keys{"a"});
  // The handle was closed: the next file gets the lowest free handle again.
  int32_t h1 = FileOpen(dir_.File("in.cvw"));
  int32_t h2 = FileOpen(dir_.File("in.cvw"));
  FileClose(h2);
  FileClose(h1);
  int32_t h3 = FileOpen(dir_.File("in.cvw"));
  EXPECT_EQ(h3, h1);
  FileClose(h3);
}

TEST_F(FileTest, WriteStringAndReadString) {
  const std::string name = dir_.File("t");
  int32_t h = FileCreate(name);
  ASSERT_GE(h, 0);
  EXPECT_TRUE(WriteString(h, ""));
  EXPECT_TRUE(WriteString(h, "abc"));
  FileClose(h);
  // An empty text still takes four bytes for its length, so it can be read back as a text of its
  // own.
  EXPECT_EQ(ReadAll(name), Le32(0) + Le32(3) + "abc");

  h = FileOpen(name);
  std::string s = "junk";
  EXPECT_TRUE(ReadString(h, s));
  EXPECT_EQ(s, "");
  EXPECT_TRUE(ReadString(h, s));
  EXPECT_EQ(s, "abc");
  s = "junk";
  EXPECT_FALSE(ReadString(h, s));  // at the end
  // A failed read empties the string, so the caller never sees the old "junk".
  EXPECT_EQ(s, "");
  FileClose(h);

  // A length past the end allocates nothing and reads nothing more.
  WriteAll(name, std::string("\xff\xff\xff\x7f", 4) + "ab");
  h = FileOpen(name);
  EXPECT_FALSE(ReadString(h, s));
  EXPECT_EQ(s, "");
  char rest[2];
  // After the failed read the file stands just behind the four length bytes, so both remaining
  // bytes can still be read.
  EXPECT_EQ(FileRead(h, rest, 2), 2);
  FileClose(h);
}

}  // namespace
