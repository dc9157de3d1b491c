/*
 * Pins down the byte format of the archive and what its reader refuses. Store runs a writer over a
 * memory file and hands back the bytes, which the tests compare with sequences put together from
 * Concat, Le16, Le32 and NewClass. Loader then reads such bytes back, or reads bytes made or
 * damaged by hand to provoke an exception. Classes and objects share one running index that starts
 * at 1, and writer and reader must advance it alike, so many expected values depend on the order
 * of the writes. The later tests cover deep nesting, truncation, corruption, class filters and a
 * file on disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "SampleObjects.h"
#include "SmallStack.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"

namespace {

using Bytes = std::vector<BYTE>;

// Runs `write` on a storing archive over a memory file and returns the bytes.
template <typename Fn>
Bytes Store(Fn write) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    write(ar);
    // Closing passes on what the archive still buffers, so it has to come before the file's bytes
    // are taken.
    ar.Close();
  }
  return file.Data();
}

// Frees what a loading archive created when the test ends.
struct Loader {
  // The file member is declared before the archive, so it exists when the archive gets its address
  // and is destroyed after it. Swapping the two members would break both.
  explicit Loader(const Bytes& bytes) : file(bytes.data(), bytes.size()), ar(&file, CArchive::load) {}
  ~Loader() {
    // This runs while the archive member is still alive, also when a read threw halfway. Tests
    // must not delete what they read, nor use it after the Loader is gone.
    for (CObject* object : ar.LoadedObjects()) delete object;
  }
  CMemFile file;
  CArchive ar;
};

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The bytes are copied unconverted, so this matches the stored form of plain ASCII only. Other
// letters have to be spelled out as byte values.
Bytes Ascii(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Only the low 16 bits count, low byte first: 0x1234 gives 34 12.
Bytes Le16(unsigned v) { return {static_cast<BYTE>(v), static_cast<BYTE>(v >> 8)}; }
// Only the low 32 bits count, whatever the width of long: 0x12345 gives 45 23 01 00.
Bytes Le32(unsigned long v) {
  return {static_cast<BYTE>(v), static_cast<BYTE>(v >> 8), static_cast<BYTE>(v >> 16),
          static_cast<BYTE>(v >> 24)};
}

// The class tag of a class not yet seen: 0xFFFF, schema, name length, name.
Bytes NewClass(const std::string& name, unsigned schema) {
  // For "CObList" with schema 0 this gives FF FF, 00 00, 07 00 and the seven letters, 13 bytes in
  // all. The object's own data follows directly.
  return Concat({Le16(0xFFFF), Le16(schema), Le16(static_cast<unsigned>(name.size())), Ascii(name)});
}

// The work raises the archive's exception of the cause, with the message
// when one is given.
template <typename Fn>
void ExpectRefused(Fn work, int cause, const char* message = nullptr) {
  // Only the archive's exception is caught. Any other type passes through and fails the test in
  // the framework.
  try {
    work();
    ADD_FAILURE() << "not refused";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, cause);
    std::string text;
    // The text is fetched even when no message is given, so each cause checked here must have one.
    EXPECT_TRUE(e.GetErrorMessage(text));
    if (message) {
      EXPECT_EQ(text, message);
    }
  }
}

}  // namespace

TEST(Archive, PrimitivesAreLittleEndian) {
  Bytes bytes = Store([](CArchive& ar) {
    // The casts choose the operator and with it the number of bytes written. A plain literal could
    // pick another width.
    ar << static_cast<BYTE>(0xAB) << static_cast<WORD>(0x1234) << static_cast<std::int16_t>(-2)
       << static_cast<std::int32_t>(-1234567890) << static_cast<DWORD>(0xDEADBEEF) << 1.5f << -2.0
       << CTime(1234568512);
  });
  // The sequence is 29 bytes long. -2 in 16 bits is 0xFFFE, stored as FE FF; 1.5f is 0x3FC00000;
  // -2.0 has only its top byte set, C0, which comes last; the time takes four bytes.
  Bytes expected = Concat({{0xAB},
                           Le16(0x1234),
                           {0xFE, 0xFF},
                           Le32(static_cast<unsigned long>(-1234567890L) & 0xFFFFFFFFul),
                           Le32(0xDEADBEEF),
                           {0x00, 0x00, 0xC0, 0x3F},
                           {0, 0, 0, 0, 0, 0, 0, 0xC0},
                           Le32(1234568512)});
  EXPECT_EQ(bytes, expected);

  Loader in(bytes);
  BYTE b;
  WORD w;
  std::int16_t s;
  std::int32_t i;
  DWORD d;
  float f;
  double x;
  CTime t;
  // The values carry no type mark in the stream, so they must be read with the same types and in
  // the same order as they were written.
  in.ar >> b >> w >> s >> i >> d >> f >> x >> t;
  EXPECT_EQ(b, 0xAB);
  EXPECT_EQ(w, 0x1234);
  EXPECT_EQ(s, -2);
  EXPECT_EQ(i, -1234567890);
  EXPECT_EQ(d, 0xDEADBEEF);
  EXPECT_EQ(f, 1.5f);
  EXPECT_EQ(x, -2.0);
  EXPECT_EQ(t.GetTime(), 1234568512);
  EXPECT_EQ(in.ar.BytesLeft(), 0u);
}

TEST(Archive, TextLengthPrefixes) {
  struct Case {
    size_t length;
    Bytes prefix;
  };
  // Up to 254 the length is one byte. From 255 it is FF and 16 bits, and from 65534 it is FF FF FF
  // and 32 bits, because the 16-bit values FFFE and FFFF are marks and not lengths. 70000 is
  // 0x11170, hence 70 11 01 00.
  const Case cases[] = {
      {0, {0x00}},
      {254, {0xFE}},
      {255, {0xFF, 0xFF, 0x00}},
      {65533, {0xFF, 0xFD, 0xFF}},
      {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
      {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    std::string text(c.length, 'x');
    Bytes bytes = Store([&](CArchive& ar) { ar << text; });
    // This must hold before the prefix is cut out below, or the end iterator could lie past the
    // bytes.
    ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(c.prefix.size())), c.prefix);
    Loader in(bytes);
    EXPECT_EQ(in.ar.ReadString(), text);
    EXPECT_EQ(in.ar.BytesLeft(), 0u);
  }
}

TEST(Archive, TextsAreStoredAsWindows1252) {
  Bytes bytes = Store([](CArchive& ar) { ar << std::string("Bjelke æøå €"); });
  // The length counts the stored bytes: seven for "Bjelke ", three letters, a space and the euro
  // sign make 12. The same text in UTF-8 would count 17.
  Bytes expected = Concat({{12}, Ascii("Bjelke "), {0xE6, 0xF8, 0xE5, ' ', 0x80}});
  EXPECT_EQ(bytes, expected);
  Loader in(bytes);
  EXPECT_EQ(in.ar.ReadString(), "Bjelke æøå €");
}

TEST(Archive, ObjectCountsUseTheEscapeFrom0xFFFF) {
  // 0xFFFE is the largest count in the short form. 0xFFFF is itself the escape, so that count
  // already needs the 32 bits after it.
  EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(0xFFFE); }), Le16(0xFFFE));
  EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(0xFFFF); }), Concat({Le16(0xFFFF), Le32(0xFFFF)}));
  EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(0x12345); }), Concat({Le16(0xFFFF), Le32(0x12345)}));
}

TEST(Archive, NewClassThenClassIndexThenBackReference) {
  CSampleNode first;
  first.m_value = 7;
  first.m_name = "A";
  CSampleNode second;
  second.m_value = 8;
  second.m_link = &first;
  Bytes bytes = Store([&](CArchive& ar) {
    ar.WriteObject(&first);   // class index 1, object 2
    ar.WriteObject(&second);  // class tag 0x8001, object 3, link back to object 2
    ar.WriteObject(&first);   // back-reference 2
    ar.WriteObject(nullptr);
  });
  // A node is stored as its value, its name, its link and one more reference, null in both nodes
  // here. The tag 0x8001 is the class bit 0x8000 with class index 1; without that bit the number
  // refers to an object, and 0 is null.
  Bytes expected = Concat({NewClass("CSampleNode", 1),
                           Le32(7),
                           {1, 'A'},
                           Le16(0),
                           Le16(0),  //
                           Le16(0x8001),
                           Le32(8),
                           {0},
                           Le16(2),
                           Le16(0),  //
                           Le16(2),
                           Le16(0)});
  EXPECT_EQ(bytes, expected);

  Loader in(bytes);
  auto* a = in.ar.ReadObjectAs<CSampleNode>();
  auto* b = in.ar.ReadObjectAs<CSampleNode>();
  auto* again = in.ar.ReadObjectAs<CSampleNode>();
  EXPECT_EQ(in.ar.ReadObject(nullptr), nullptr);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->m_value, 7);
  EXPECT_EQ(a->m_name, "A");
  // The link has to lead to the very object read before, not to an equal copy.
  EXPECT_EQ(b->m_link, a);
  EXPECT_EQ(again, a);
}

TEST(Archive, EscapeFromIndex0x7FFF) {
  // Class A takes index 1, its objects 2 to 0x7FFE; the next object takes
  // 0x7FFF and a reference to it needs the escape; the new class B takes
  // 0x8000 and its later class tags need the escape too.
  std::vector<std::unique_ptr<CSampleLeaf>> leaves;
  // The leaves take the indices 2 to 0x7FFF, since class and objects count together: leaf number n
  // gets index n + 1.
  for (int i = 0; i < 0x7FFE; ++i) leaves.push_back(std::make_unique<CSampleLeaf>());
  CSampleFixed fixed1, fixed2;
  Bytes bytes = Store([&](CArchive& ar) {
    for (auto& leaf : leaves) ar.WriteObject(leaf.get());
    ar.WriteObject(leaves.back().get());  // object 0x7FFF
    ar.WriteObject(&fixed1);              // class 0x8000, object 0x8001
    ar.WriteObject(&fixed2);              // class index 0x8000 by escape, object 0x8002
    ar.WriteObject(&fixed1);              // object index 0x8001 by escape
    ar.WriteObject(leaves[0].get());      // object 2, short form
  });
  // After the escape 0x7FFF the index has 32 bits and the class bit moves to the top, so class
  // 0x8000 becomes 0x80008000. The escape depends on the index being written: the last entry
  // refers to object 2 and stays short although the count is far past the limit.
  Bytes tail = Concat({Le16(0x7FFF), Le32(0x7FFF),      // back-reference to 0x7FFF
                       NewClass("CSampleFixed", 510),   // new class 0x8000
                       Le16(0x7FFF), Le32(0x80008000),  // object of class 0x8000
                       Le16(0x7FFF), Le32(0x8001),      // back-reference to 0x8001
                       Le16(2)});
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_EQ(Bytes(bytes.end() - static_cast<long>(tail.size()), bytes.end()), tail);
  // Objects 0x7FFE and 0x7FFF (the last two leaves) are still written short.
  size_t lastLeaf = bytes.size() - tail.size() - 2;
  EXPECT_EQ(
      Bytes(bytes.begin() + static_cast<long>(lastLeaf), bytes.begin() + static_cast<long>(lastLeaf) + 2),
      Le16(0x8001));

  Loader in(bytes);
  std::vector<CObject*> read;
  // The five reads after the leaves match the five writes after them: the last leaf again, fixed1,
  // fixed2, fixed1 again and the first leaf again.
  for (size_t i = 0; i < leaves.size() + 5; ++i) read.push_back(in.ar.ReadObject(nullptr));
  EXPECT_EQ(read[leaves.size()], read[leaves.size() - 1]);
  EXPECT_TRUE(read[leaves.size() + 1]->IsKindOf(RUNTIME_CLASS(CSampleFixed)));
  EXPECT_TRUE(read[leaves.size() + 2]->IsKindOf(RUNTIME_CLASS(CSampleFixed)));
  EXPECT_NE(read[leaves.size() + 1], read[leaves.size() + 2]);
  EXPECT_EQ(read[leaves.size() + 3], read[leaves.size() + 1]);
  EXPECT_EQ(read[leaves.size() + 4], read[0]);
  EXPECT_EQ(in.ar.BytesLeft(), 0u);
}

TEST(Archive, ObjectListOf0xFFFFElements) {
  CSampleLeaf leaf;
  CObList list;
  // The list holds the same leaf in all places, so the count is large while only one leaf is
  // written in full.
  for (int i = 0; i < 0xFFFF; ++i) list.AddTail(&leaf);
  Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(&list); });
  // CObList class, count escape, the leaf in full, then 0xFFFE back-references.
  Bytes head = Concat({NewClass("CObList", 0), Le16(0xFFFF), Le32(0xFFFF), NewClass("CSampleLeaf", 1)});
  // A leaf has no data of its own and each repeat is a two-byte reference: 36 bytes of head and 2
  // * 65534 make 131104.
  ASSERT_EQ(bytes.size(), head.size() + 2 * 0xFFFE);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(head.size())), head);
  // CObList is class 1, the list object 2, CSampleLeaf class 3, the leaf object 4.
  EXPECT_EQ(Bytes(bytes.end() - 2, bytes.end()), Le16(4));

  Loader in(bytes);
  auto* read = in.ar.ReadObjectAs<CObList>();
  ASSERT_EQ(read->GetCount(), 0xFFFF);
  EXPECT_EQ(read->GetAt(0), read->GetAt(0xFFFE));
}

TEST(Archive, VersionableClassHandsOnTheStoredSchema) {
  // The bytes are built by hand so that the test chooses the schema in the stream. The last eight
  // are the double 1.0, 0x3FF0000000000000 with the low byte first.
  Bytes bytes = Concat({NewClass("CSampleVersioned", 2), {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}});
  Loader in(bytes);
  auto* object = in.ar.ReadObjectAs<CSampleVersioned>();
  EXPECT_EQ(object->m_loadedSchema, 2u);
  EXPECT_EQ(object->m_value, 1.0);
}

TEST(Archive, RefusesBadInputWithItsCause) {
  struct Case {
    const char* what;
    Bytes bytes;
    const CRuntimeClass* requested;
    int cause;
  };
  // Where a sample leaf comes first, it takes class index 1 and object index 2. Le16(1) then asks
  // for an object where a class stands, and 0x8002 for a class where an object stands. In the last
  // case the name claims 40 letters and has seven.
  const Case cases[] = {
      {"unknown class name", NewClass("CNoSuchClass", 1), nullptr, CArchiveException::badClass},
      {"class without factory", NewClass("CObject", 0), nullptr, CArchiveException::badClass},
      {"fixed schema differs", NewClass("CSampleFixed", 509), nullptr, CArchiveException::badSchema},
      {"wrong class requested", NewClass("CSampleLeaf", 1), RUNTIME_CLASS(CSampleNode),
       CArchiveException::badClass},
      {"back-reference to nothing", Le16(5), nullptr, CArchiveException::badIndex},
      {"class index 0", Le16(0x8000), nullptr, CArchiveException::badIndex},
      {"class index not yet given", Le16(0x8003), nullptr, CArchiveException::badIndex},
      {"object reference to a class", Concat({NewClass("CSampleLeaf", 1), Le16(1)}), nullptr,
       CArchiveException::badIndex},
      {"class reference to an object", Concat({NewClass("CSampleLeaf", 1), Le16(0x8002)}), nullptr,
       CArchiveException::badIndex},
      {"escaped index past the end", Concat({Le16(0x7FFF), Le32(0x7FFFFFFF)}), nullptr,
       CArchiveException::badIndex},
      {"empty input", {}, nullptr, CArchiveException::endOfFile},
      {"class name cut short", Concat({Le16(0xFFFF), Le16(1), Le16(40), Ascii("CSample")}), nullptr,
       CArchiveException::endOfFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Loader in(c.bytes);
    // The body runs once before the test of the remaining bytes, so that empty input is read too.
    // Cases that begin with a good object are refused only on the second round.
    try {
      // Objects are read until the input ends.
      do in.ar.ReadObject(c.requested);
      while (in.ar.BytesLeft() > 0);
      ADD_FAILURE() << "not refused";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, c.cause);
    }
  }
}

TEST(Archive, RefusesBadTexts) {
  // In the second case 00 01 is the length 256 with one letter behind it. FF FE FF is refused as a
  // mark and not taken as length 65534, which is why the writer moves to the 32-bit form at that
  // length.
  const std::pair<Bytes, int> cases[] = {
      {{0x10, 'a', 'b'}, CArchiveException::endOfFile},                            // longer than the input
      {{0xFF, 0x00, 0x01, 'a'}, CArchiveException::endOfFile},                     // 16-bit length 256
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, CArchiveException::endOfFile},  // 32-bit length
      {{0xFF, 0xFE, 0xFF, 0x01}, CArchiveException::badSchema},                    // wide-text mark
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, CArchiveException::badSchema},  // 64-bit mark
  };
  for (const auto& [bytes, cause] : cases) {
    Loader in(bytes);
    try {
      in.ar.ReadString();
      ADD_FAILURE() << "not refused";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, cause);
    }
  }
}

TEST(Archive, CountsTheInputCannotHoldAreRefusedBeforeAllocating) {
  // An object list claiming four thousand million elements in six bytes.
  Bytes bytes = Concat({NewClass("CObList", 0), Le16(0xFFFF), Le32(0xFFFFFFFF)});
  // Nothing follows the count, so 4294967295 elements cannot be there. The reader has to answer
  // with the end of the file and not reserve room for them.
  Loader in(bytes);
  try {
    in.ar.ReadObject(nullptr);
    ADD_FAILURE() << "not refused";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
  }
}

TEST(Archive, NestingIsBounded) {
  // Nodes linked inside each other deeper than the archive allows.
  Bytes bytes = NewClass("CSampleNode", 1);
  // The value 1 and an empty name; the next bytes are then taken as the link, so each node
  // appended below lies inside the one before it.
  Bytes body = Concat({Le32(1), {0}});
  bytes.insert(bytes.end(), body.begin(), body.end());
  // The input goes past the limit by more than one node, so that the nesting is refused before the
  // bytes run out. With fewer nodes the cause would be the end of the file.
  for (int i = 0; i < CArchive::kMaxObjectNesting + 10; ++i) {
    Bytes next = Concat({Le16(0x8001), body});
    bytes.insert(bytes.end(), next.begin(), next.end());
  }
  Loader in(bytes);
  ExpectRefused([&] { in.ar.ReadObject(nullptr); }, CArchiveException::nestedTooDeeply,
                "Filen har for mange nivåer av data inne i hverandre og kan ikke leses.");
}

namespace {

// Sample nodes each linked to the next: written from the first, every node
// is written inside the one before it.
std::vector<CSampleNode> Chain(int count) {
  // The vector gets its full size at once because the links point into it; growing it later would
  // leave them dangling. A copy of the vector would still link to the nodes of the original. The
  // count must be at least 1 for callers that take the front node.
  std::vector<CSampleNode> nodes(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    nodes[static_cast<size_t>(i)].m_value = i;
    if (i + 1 < count) nodes[static_cast<size_t>(i)].m_link = &nodes[static_cast<size_t>(i) + 1];
  }
  return nodes;
}

}  // namespace

TEST(Archive, AChainAsDeepAsTheLimitIsWrittenAndReadBackWhole) {
  RunOnSmallStack([] {
    std::vector<CSampleNode> nodes = Chain(CArchive::kMaxObjectNesting);
    nodes.back().m_name = "siste";
    // Only the first node is handed over; the others are written through the links.
    const Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(&nodes.front()); });
    Loader in(bytes);
    int count = 0;
    const CSampleNode* last = nullptr;
    for (auto* node = in.ar.ReadObjectAs<CSampleNode>(); node; node = node->m_link, ++count) {
      ASSERT_EQ(node->m_value, count);
      last = node;
    }
    // The outermost node counts as a level, so exactly kMaxObjectNesting nodes pass, and the next
    // test needs just one more to be refused.
    EXPECT_EQ(count, CArchive::kMaxObjectNesting);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->m_name, "siste");
    EXPECT_EQ(in.ar.BytesLeft(), 0u);
  });
}

TEST(Archive, TheWriterRefusesANestingTheReaderWouldRefuse) {
  RunOnSmallStack([] {
    std::vector<CSampleNode> nodes = Chain(CArchive::kMaxObjectNesting + 1);
    CMemFile file;
    // The archive is set up outside the checked work, so the exception has to come from
    // WriteObject itself.
    CArchive ar(&file, CArchive::store);
    ExpectRefused([&] { ar.WriteObject(&nodes.front()); }, CArchiveException::nestedTooDeeplyToWrite,
                  "Dataene har for mange nivåer inne i hverandre og kan ikke lagres.");
  });
}

TEST(Archive, AFaultDeepInsideAChainIsRaisedToTheReader) {
  RunOnSmallStack([] {
    // The length must stay within kMaxObjectNesting, or Store would already be refused and there
    // would be nothing to cut.
    std::vector<CSampleNode> nodes = Chain(5000);
    Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(&nodes.front()); });
    // Cut inside the 4000th node: the end of the file deep in the chain.
    bytes.resize(bytes.size() * 4 / 5);
    Loader in(bytes);
    ExpectRefused([&] { in.ar.ReadObject(nullptr); }, CArchiveException::endOfFile);
    // The outermost node is still unfinished when the fault comes. Objects therefore have to be
    // listed when they are made, not when they are complete, or Loader could not free them.
    EXPECT_GT(in.ar.LoadedObjects().size(), 3900u) << "every object made is listed for the reader";
  });
}

namespace {

// A small fixture of every construct: nested objects, a list, texts, numbers.
Bytes SmallFixture() {
  CSampleNode root, child;
  CSampleVersioned versioned;
  versioned.m_value = 2.5;
  CObList list;
  list.AddTail(&child);
  list.AddTail(&versioned);
  list.AddTail(&root);
  root.m_name = "rot æ";
  root.m_value = -3;
  // The list contains the root that owns the link to it, and the child links back to the root too.
  // Both become references to an object whose reading has not ended yet.
  root.m_list = &list;
  child.m_link = &root;
  // 300 letters need the 16-bit length, FF 2C 01, so the fixture covers that form as well.
  child.m_name = std::string(300, 'y');
  return Store([&](CArchive& ar) {
    ar.WriteObject(&root);
    // The text after the objects makes the reader go on to the very last byte, so a cut anywhere
    // is noticed.
    ar << std::string("slutt");
  });
}

// Reads the whole fixture; frees what it read.
void ReadFixture(const Bytes& bytes, size_t length) {
  Loader in(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)));
  in.ar.ReadObjectAs<CSampleNode>();
  in.ar.ReadString();
}

}  // namespace

TEST(Archive, EveryTruncationIsRefusedCleanly) {
  Bytes full = SmallFixture();
  // The whole fixture must read first; otherwise the refusals below would prove nothing about the
  // cuts.
  EXPECT_NO_THROW(ReadFixture(full, full.size()));
  for (size_t length = 0; length < full.size(); ++length) {
    SCOPED_TRACE(length);
    try {
      ReadFixture(full, length);
      ADD_FAILURE() << "truncated input accepted";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
  }
}

TEST(Archive, EveryCorruptedByteIsReadOrRefusedWithTheArchiveException) {
  Bytes full = SmallFixture();
  for (size_t at = 0; at < full.size(); ++at) {
    // Zero, all bits set, the top bit flipped, and one more, where FF wraps to 00. Flipping the
    // top bit turns the high byte of a tag from class to object reference and back. A replacement
    // may equal the old byte, so a successful read is no failure here.
    for (BYTE replacement :
         {BYTE{0x00}, BYTE{0xFF}, static_cast<BYTE>(full[at] ^ 0x80), static_cast<BYTE>(full[at] + 1)}) {
      Bytes damaged = full;
      damaged[at] = replacement;
      try {
        ReadFixture(damaged, damaged.size());
      } catch (const CArchiveException&) {
      } catch (...) {
        ADD_FAILURE() << "byte " << at << " = " << int(replacement) << ": another exception";
      }
    }
  }
}

TEST(Archive, ATransientObjectIsWrittenInFullEachTimeAndTakesItsIndex) {
  CSampleLeaf reused;
  CSampleNode node;
  node.m_value = 5;
  Bytes bytes = Store([&](CArchive& ar) {
    ar.WriteTransientObject(&reused);  // class 1, object 2 (not remembered)
    ar.WriteTransientObject(&reused);  // class tag 0x8001, object 3
    ar.WriteObject(&node);             // class 4, object 5
    ar.WriteObject(&node);             // back-reference 5
  });
  // The second leaf is a class tag and not the reference 2, since a transient object is not
  // remembered. It still uses up an index, which puts the node class at 4 and the node at 5.
  Bytes expected = Concat({NewClass("CSampleLeaf", 1),
                           Le16(0x8001),
                           NewClass("CSampleNode", 1),
                           Le32(5),
                           {0},
                           Le16(0),
                           Le16(0),
                           Le16(5)});
  EXPECT_EQ(bytes, expected);

  Loader in(bytes);
  CObject* first = in.ar.ReadObject(nullptr);
  CObject* second = in.ar.ReadObject(nullptr);
  CObject* third = in.ar.ReadObject(nullptr);
  EXPECT_NE(first, second);
  // The reader counts each object it makes, so reference 5 finds the node only because the writer
  // counted the transient ones as well.
  EXPECT_EQ(in.ar.ReadObject(nullptr), third);
}

TEST(Archive, AClassFilterRefusesAClassBeforeAnObjectIsMade) {
  CSampleNode node;
  CSampleLeaf leaf;
  node.m_link = nullptr;
  Bytes bytes = Store([&](CArchive& ar) {
    ar.WriteObject(&leaf);
    ar.WriteObject(&node);
  });
  Loader in(bytes);
  // The filter compares the class itself and lets only the leaf through; its second argument is
  // not needed here.
  in.ar.SetClassFilter([](const CRuntimeClass* cls, void*) { return cls == RUNTIME_CLASS(CSampleLeaf); });
  EXPECT_NE(in.ar.ReadObject(nullptr), nullptr);
  try {
    in.ar.ReadObject(nullptr);
    FAIL() << "the node class passed the filter";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::badClass);
  }
  // Only the leaf is listed, which shows that the refusal came before a node was made.
  EXPECT_EQ(in.ar.LoadedObjects().size(), 1u);
}

TEST(Archive, WritingALoadingArchiveAndReadingAStoringOneAreRefused) {
  // The content does not matter; the direction of the archive alone decides the refusal.
  Bytes bytes{1, 2, 3};
  Loader in(bytes);
  EXPECT_THROW(in.ar << static_cast<BYTE>(1), CArchiveException);
  CMemFile file;
  CArchive out(&file, CArchive::store);
  BYTE b;
  EXPECT_THROW(out >> b, CArchiveException);
}

TEST(Archive, LargeBlocksPassTheBufferOnAFileOnDisk) {
  // The process number keeps test runs at the same time from sharing one file.
  const std::string path = ::testing::TempDir() + "archive_large-" + std::to_string(::getpid()) + ".bin";
  std::string big(100000, 'q');
  {
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    // The text is far larger than the 512-byte buffer, and the numbers around it show that the
    // large block keeps its place between small buffered values.
    CArchive ar(&file, CArchive::store, 512);
    ar << static_cast<std::int32_t>(42) << big << static_cast<std::int32_t>(43);
    // The archive has to be closed first, while the file can still take the rest of the buffer.
    ar.Close();
    file.Close();
  }
  CFile file(path, CFile::modeRead);
  CArchive ar(&file, CArchive::load, 512);
  std::int32_t a, b;
  std::string text;
  ar >> a >> text >> b;
  EXPECT_EQ(a, 42);
  EXPECT_EQ(text, big);
  EXPECT_EQ(b, 43);
  EXPECT_EQ(ar.BytesLeft(), 0u);
  // The file is still open here. On POSIX systems only the name goes now, and the contents go when
  // the file is closed.
  std::remove(path.c_str());
}
