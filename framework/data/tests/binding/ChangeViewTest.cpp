// View links: kept by their source by index, answering the tree for their
// data, carrying clipboard formats and an image, and forming the link chain.
#include <gtest/gtest.h>

#include <memory>

#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebListNode.h"
#include "framework/data/tests/RecordFixture.h"
#include "platform/gui/OleDataSource.h"

namespace {

// A data source whose data may be copied, cut and pasted.
class CInputSource : public CVnDataSource {
 public:
  BOOL IsInputData() override { return TRUE; }
  BOOL IsInputRecord() override { return TRUE; }
};

// A link that counts how many links were deleted.
class CCountedLink : public CVnChangeView {
 public:
  explicit CCountedLink(int* deleted) : m_pDeleted(deleted) {}
  ~CCountedLink() override { ++*m_pDeleted; }
  int* m_pDeleted;
};

// A node that counts its image updates.
class CCountingNode : public CZebTreeNode {
 public:
  void UpdateImages(BOOL) override { ++m_nUpdates; }
  int m_nUpdates = 0;
};

class ChangeViewTest : public RecordFixture {};

TEST_F(ChangeViewTest, LinksAreFoundAndClosedByTheirIndex) {
  CTestItem* item = m_document.AddItem();
  CVnChangeView* second = item->GetChangeView(2, FALSE);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetSource(), item);
  EXPECT_EQ(second->GetIndex(), 2);
  EXPECT_EQ(item->GetChangeView(2, TRUE), second);
  EXPECT_EQ(item->GetChangeView(1, TRUE), nullptr);
  CVnChangeView* first = item->GetChangeView(0, FALSE);
  EXPECT_EQ(first->GetIndex(), 0);

  // Closing by the source deletes the link and empties its index only.
  EXPECT_TRUE(item->CloseChangeView(second, TRUE));
  EXPECT_EQ(item->GetChangeView(2, TRUE), nullptr);
  EXPECT_EQ(item->GetChangeView(0, TRUE), first);
  // A link deleted by its owner leaves its source's index empty.
  CCountingNode node;
  first->AddTreeNode(&node);
  delete first;
  EXPECT_EQ(item->GetChangeView(0, TRUE), nullptr);
  EXPECT_EQ(node.GetLink(), nullptr);
  // A link that outlives its record only forgets it.
  auto* kept = new CVnChangeView;
  item->SetChangeView(kept, 1);
  EXPECT_EQ(kept->GetIndex(), 1);
  CVnChangeView* made = item->GetChangeView(3, FALSE);
  m_document.Items()->RemoveRecordAt(0, 0, nullptr);  // no undo: the record goes at once
  EXPECT_EQ(kept->GetSource(), nullptr);
  EXPECT_EQ(made->GetIndex(), -1);
  delete kept;
  delete made;
}

// The data tree's chain: the run record's link at the top, owned by the
// document; each item's link joins the chain under its parent item's link
// once, and a link already in the chain keeps its place.
TEST_F(ChangeViewTest, DataTreeLinksHangUnderTheRootLinkTheDocumentOwns) {
  CVnChangeView* root = m_document.TakeTreeRootLink();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetSource(), m_document.GetRunRecord());
  EXPECT_EQ(root->GetIndex(), 0);
  EXPECT_EQ(m_document.GetTreeObject(), root);
  EXPECT_TRUE(root->OwnsChain());
  EXPECT_EQ(m_document.TakeTreeRootLink(), root);

  CTestItem* item = m_document.AddItem();
  CVnChangeView* first = CVnChangeView::LinkUnder(root, item, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetSource(), item);
  EXPECT_EQ(first->GetParent(), root);
  EXPECT_EQ(CVnChangeView::LinkUnder(root, item, 1), first);
  EXPECT_EQ(root->GetLastChild(), first) << "joined once";
  EXPECT_EQ(first->GetPrev(), nullptr);
  CVnChangeView* second = CVnChangeView::LinkUnder(first, item, 2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(CVnChangeView::LinkUnder(root, item, 2), second);
  EXPECT_EQ(second->GetParent(), first) << "a link in the chain keeps its place";
  EXPECT_EQ(CVnChangeView::LinkUnder(root, m_document.GetRunRecord(), 0), root);
  EXPECT_EQ(root->GetParent(), nullptr) << "never under itself";
  EXPECT_EQ(CVnChangeView::LinkUnder(root, nullptr, 0), nullptr);
}

TEST_F(ChangeViewTest, CopyCutAndPasteNeedAClipboardFormatAndTheSourcesYes) {
  CInputSource input;
  CVnChangeView link;
  EXPECT_FALSE(link.CanCopy());  // no source
  link.SetSource(&input);
  EXPECT_FALSE(link.CanCopy());  // no clipboard format
  EXPECT_FALSE(link.CanCut());
  EXPECT_FALSE(link.CanPaste());
  link.AddClipboardFormat(0xC101);
  link.AddTemplate(0xC100);
  EXPECT_TRUE(link.CanCopy());
  EXPECT_TRUE(link.CanCut());
  EXPECT_TRUE(link.CanPaste());
  EXPECT_EQ(link.GetClipboardFormatCount(), 2);
  EXPECT_EQ(link.GetClipboardFormatAt(0), 0xC101u);
  EXPECT_EQ(link.GetClipboardFormatAt(1), 0xC100u);
  EXPECT_EQ(link.GetClipboardFormatAt(2), 0u);
  EXPECT_EQ(link.CreateClipboardData(), nullptr);  // the base source makes none
  // A record that is no input data is not copied, whatever the formats.
  CVnChangeView* itemLink = m_document.AddItem()->GetChangeView(0, FALSE);
  itemLink->AddClipboardFormat(0xC101);
  EXPECT_FALSE(itemLink->CanCopy());
  itemLink->GetSource()->CloseAllChangeViews(TRUE);
  link.SetSource(nullptr);
}

TEST_F(ChangeViewTest, FlagsEditTargetAndCalculationFlags) {
  CTestItem* item = m_document.AddItem();
  CVnChangeView* link = item->GetChangeView(0, FALSE);
  EXPECT_EQ(link->GetEditTarget(), item);
  link->SetLinkFlags(CVnChangeView::kAttachView);  // a link flag does not hide the target
  EXPECT_EQ(link->GetEditTarget(), item);
  link->SetViewFlags(CVnChangeView::kNoEditTarget, TRUE);
  EXPECT_EQ(link->GetEditTarget(), nullptr);
  link->SetRenamable(TRUE);
  EXPECT_EQ(link->GetLinkFlags(), CVnChangeView::kAttachView | CVnChangeView::kRenamable);
  link->SetRenamable(FALSE);
  EXPECT_EQ(link->GetLinkFlags(), CVnChangeView::kAttachView);

  const DWORD frameFlags = 0x8003F;
  link->SetFrame(RUNTIME_CLASS(CZebListNode), &frameFlags);
  EXPECT_EQ(link->GetFrameClass(), RUNTIME_CLASS(CZebListNode));
  EXPECT_EQ(link->GetFrameFlags(), 0x8003Fu);
  link->SetFrameFlags(0x40, TRUE);
  EXPECT_EQ(link->GetFrameFlags(), 0x8007Fu);
  link->SetFrame(nullptr);
  EXPECT_EQ(link->GetFrameFlags(), 0u);
  link->SetView(RUNTIME_CLASS(CZebTreeNode));
  EXPECT_EQ(link->GetViewFlags(), 0u);

  m_document.SetCalcFlags(6);
  EXPECT_EQ(link->GetViewCalcFlags(), 6u);

  // Taking a child out goes through the parent's source.
  CVnChangeView* listLink = m_document.Items()->GetChangeView(0, FALSE);
  EXPECT_TRUE(listLink->CanRemoveChild(link));
  CVnChangeView orphan;
  EXPECT_FALSE(listLink->CanRemoveChild(&orphan));
  listLink->RemoveChild(link);
  EXPECT_EQ(m_document.Items()->GetRecordCount(), 0);
  EXPECT_EQ(link->GetSource(), nullptr);  // the link outlives the record
  delete link;
  m_document.Items()->CloseAllChangeViews(TRUE);
}

TEST_F(ChangeViewTest, TheImageReachesTheNodesOnlyWhenItChanges) {
  CTestItem* item = m_document.AddItem();
  CVnChangeView* link = item->GetChangeView(0, FALSE);
  EXPECT_EQ(link->GetImage(), -1);
  CCountingNode a;
  CCountingNode b;
  link->AddTreeNode(&a);
  link->AddTreeNode(&b);
  link->AddTreeNode(&a);
  EXPECT_EQ(link->GetTreeNodeCount(), 2);
  link->SetImage(4);
  link->SetImage(4);
  EXPECT_EQ(link->GetImage(), 4);
  EXPECT_EQ(a.m_nUpdates, 1);
  EXPECT_EQ(b.m_nUpdates, 1);

  std::vector<CZebTreeNode*> seen;
  POSITION position = link->GetFirstNodePosition();
  while (position) seen.push_back(link->GetNextNode(position));
  EXPECT_EQ(seen, (std::vector<CZebTreeNode*>{&a, &b}));
  EXPECT_TRUE(link->RemoveTreeNode(&a));
  EXPECT_FALSE(link->RemoveTreeNode(&a));
  link->RemoveTreeNode(&b);
  EXPECT_EQ(link->GetFirstNodePosition(), nullptr);

  // Nodes come from the source; the link keeps them until they go.
  std::unique_ptr<CZebTreeNode> node = link->CreateTreeNode();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetLink(), link);
  EXPECT_EQ(node->GetDataSource(), link);
  node->Detach();
  EXPECT_EQ(node->GetDataSource(), nullptr);
  node.reset();
  EXPECT_EQ(link->GetTreeNodeCount(), 0);
  CVnChangeView sourceless;
  EXPECT_EQ(sourceless.CreateTreeNode(), nullptr);
  item->CloseAllChangeViews(TRUE);
}

// root ─ a ─ a1
//      │    └ a2
//      └ b
class LinkChainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_root = new CCountedLink(&m_deleted);
    m_a = new CCountedLink(&m_deleted);
    m_b = new CCountedLink(&m_deleted);
    m_a1 = new CCountedLink(&m_deleted);
    m_a2 = new CCountedLink(&m_deleted);
    ASSERT_TRUE(CVnChangeView::InsertLink(m_root, m_b, nullptr));
    ASSERT_TRUE(CVnChangeView::InsertLink(m_root, m_a, m_root));  // first
    ASSERT_TRUE(CVnChangeView::InsertLink(m_a, m_a2, nullptr));
    ASSERT_TRUE(CVnChangeView::InsertLink(m_a, m_a1, m_a));
  }
  void TearDown() override {
    // Whatever is still in the chain goes with the root.
    if (m_root) m_root->SetOwnsChain(TRUE);
    delete m_root;
  }
  static std::vector<CVnChangeView*> Children(CVnChangeView* parent) {
    std::vector<CVnChangeView*> children;
    for (CVnChangeView* child = parent->GetFirstChild(); child; child = child->GetNext()) {
      EXPECT_EQ(child->GetParent(), parent);
      children.push_back(child);
    }
    std::vector<CVnChangeView*> backwards;
    for (CVnChangeView* child = parent->GetLastChild(); child; child = child->GetPrev())
      backwards.insert(backwards.begin(), child);
    EXPECT_EQ(children, backwards);
    return children;
  }

  int m_deleted = 0;
  CVnChangeView* m_root = nullptr;
  CVnChangeView* m_a = nullptr;
  CVnChangeView* m_b = nullptr;
  CVnChangeView* m_a1 = nullptr;
  CVnChangeView* m_a2 = nullptr;
};

TEST_F(LinkChainTest, LinksGoFirstLastOrAfterALinkBelowTheParent) {
  EXPECT_EQ(Children(m_root), (std::vector<CVnChangeView*>{m_a, m_b}));
  EXPECT_EQ(Children(m_a), (std::vector<CVnChangeView*>{m_a1, m_a2}));
  EXPECT_EQ(m_a2->GetRoot(), m_root);
  EXPECT_TRUE(m_a2->IsAncestor(m_root));
  EXPECT_TRUE(m_a2->IsAncestor(m_a));
  EXPECT_FALSE(m_a2->IsAncestor(m_b));
  EXPECT_FALSE(m_a->IsAncestor(m_a));

  // After a link deeper below the parent: among that link's siblings.
  auto* c = new CCountedLink(&m_deleted);
  EXPECT_TRUE(CVnChangeView::InsertLink(m_root, c, m_a1));
  EXPECT_EQ(Children(m_a), (std::vector<CVnChangeView*>{m_a1, c, m_a2}));
  // After a link that is not below the parent: refused, nothing changes.
  auto* d = new CCountedLink(&m_deleted);
  EXPECT_FALSE(CVnChangeView::InsertLink(m_a, d, m_b));
  EXPECT_EQ(d->GetParent(), nullptr);
  EXPECT_EQ(Children(m_root), (std::vector<CVnChangeView*>{m_a, m_b}));
  // A link cannot go below itself.
  EXPECT_FALSE(CVnChangeView::InsertLink(m_a1, m_a, nullptr));
  EXPECT_EQ(Children(m_a), (std::vector<CVnChangeView*>{m_a1, c, m_a2}));
  // A link inserted again leaves its old place.
  EXPECT_TRUE(CVnChangeView::InsertLink(m_root, c, nullptr));
  EXPECT_EQ(Children(m_a), (std::vector<CVnChangeView*>{m_a1, m_a2}));
  EXPECT_EQ(Children(m_root), (std::vector<CVnChangeView*>{m_a, m_b, c}));
  delete d;
}

TEST_F(LinkChainTest, AnOwnedChainDeletesWhatIsRemoved) {
  m_root->SetOwnsChain(TRUE);
  EXPECT_FALSE(m_b->RemoveLink(m_a1));  // not a descendant of b
  EXPECT_TRUE(m_root->RemoveLink(m_a));
  EXPECT_EQ(m_deleted, 3);  // a with its children
  EXPECT_EQ(Children(m_root), (std::vector<CVnChangeView*>{m_b}));
  delete m_root;  // and the rest with the root
  m_root = nullptr;
  EXPECT_EQ(m_deleted, 5);
}

TEST_F(LinkChainTest, AChainNotOwnedStripsWhatIsRemoved) {
  EXPECT_TRUE(m_root->RemoveLink(m_a));
  EXPECT_EQ(m_deleted, 0);
  EXPECT_EQ(m_a->GetParent(), nullptr);
  EXPECT_EQ(m_a->GetFirstChild(), nullptr);
  EXPECT_EQ(m_a1->GetParent(), nullptr);
  EXPECT_EQ(m_a2->GetPrev(), nullptr);
  EXPECT_EQ(Children(m_root), (std::vector<CVnChangeView*>{m_b}));
  delete m_a;
  delete m_a1;
  delete m_a2;
}

TEST_F(LinkChainTest, KeepingDescendantsLeavesTheRemovedLinkWhole) {
  m_root->SetOwnsChain(TRUE);
  m_root->SetKeepDescendants(TRUE);
  EXPECT_TRUE(m_root->RemoveLink(m_a));
  EXPECT_EQ(m_deleted, 0);
  EXPECT_EQ(m_a->GetParent(), nullptr);
  EXPECT_EQ(Children(m_a), (std::vector<CVnChangeView*>{m_a1, m_a2}));
  delete m_a;  // a root of its own that does not own its chain
  EXPECT_EQ(m_deleted, 1);
  EXPECT_EQ(m_a1->GetParent(), nullptr);
  delete m_a1;
  delete m_a2;
}

}  // namespace
