// The window as a screen reader meets it: a top-level frame named by its caption, and each field
// labelled by the label beside it.
#include <QAccessible>
#include <QAccessibleInterface>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/QtHandles.h"
#include "tests/support/RowName.h"
#include "tests/window/QtPrinters.h"
#include "tests/window/WindowFixture.h"

namespace {

// The name goes through ControlNamed and QtWidget to the Qt widget, whose interface Qt creates on
// demand and owns, so callers must not delete it. The result can be null, which is why the tests
// assert on it before using it.
QAccessibleInterface* AccessibleOf(const std::string& name) {
  return QAccessible::queryAccessibleInterface(QtWidget(ControlNamed(name)));
}

// The objects that stand in the relation to interface.
std::vector<QObject*> Related(QAccessibleInterface* interface, QAccessible::Relation relation) {
  std::vector<QObject*> related;
  for (const auto& [other, kind] : interface->relations(relation)) {
    // Each pair holds the other interface and flags saying what it is to this one. Related(field,
    // Label) therefore collects the widgets that label the field, not those the field labels.
    if (kind & relation) related.push_back(other->object());
  }
  return related;
}

TEST_F(ShownWindowTest, WindowIsAFrameNamedByItsCaption) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(QtWindow(*Form1));
  ASSERT_NE(window, nullptr) << "the window offers nothing to a screen reader";
  EXPECT_EQ(window->role(), QAccessible::Window) << "role";
  EXPECT_EQ(window->text(QAccessible::Name), "FUNZIONI SURIETTIVE") << "name";
  // Comparing pointers works because Qt keeps one interface per object and hands the same one back
  // on later queries.
  EXPECT_EQ(window->parent(), QAccessible::queryAccessibleInterface(qApp))
      << "not a top-level window of the program";
}

struct LabelRow {
  std::string name;
  std::string label;
  std::string field;
  QString caption;
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name in messages instead
// of its raw bytes.
void PrintTo(const LabelRow& row, std::ostream* out) { *out << row.name; }

class FieldLabelTest : public ShownWindowTest, public testing::WithParamInterface<LabelRow> {};

TEST_P(FieldLabelTest, LabelNamesItsField) {
  const LabelRow& row = GetParam();
  QAccessibleInterface* field = AccessibleOf(row.field);
  QAccessibleInterface* label = AccessibleOf(row.label);
  ASSERT_NE(field, nullptr) << row.field << " offers nothing to a screen reader";
  ASSERT_NE(label, nullptr) << row.label << " offers nothing to a screen reader";

  EXPECT_EQ(field->role(), QAccessible::EditableText) << row.field << "'s role";
  EXPECT_EQ(label->text(QAccessible::Name), row.caption) << row.label << "'s name";
  // The whole vector is compared, so a missing label fails and so does a second one. For the
  // NField row it must hold just the widget of Label5.
  EXPECT_EQ(Related(field, QAccessible::Label),
            std::vector<QObject*>{QtWidget(ControlNamed(row.label))})
      << row.field << " is not labelled by " << row.label << " alone";
  // The link is checked from the label's side too, as the field's answer alone does not show that
  // the label reports it.
  EXPECT_EQ(Related(label, QAccessible::Labelled),
            std::vector<QObject*>{QtWidget(ControlNamed(row.field))})
      << row.label << " does not label " << row.field;
}

INSTANTIATE_TEST_SUITE_P(Form1, FieldLabelTest,
                         testing::Values(LabelRow{"NField", "Label5", "Edit1", "N="},
                                         LabelRow{"MField", "Label1", "Edit3", "M="},
                                         LabelRow{"ResultField", "Label2", "Edit2",
                                                  "N° Funnz. Suriettive ="}),
                         RowName{});

TEST_F(ShownWindowTest, NoOtherControlIsLabelled) {
  // These are the controls that appear in no LabelRow; a control that gains or loses a label has
  // to move between the two lists.
  for (const char* name : {"Button1", "Button2", "Label3", "Label4", "Label6"}) {
    QAccessibleInterface* control = AccessibleOf(name);
    ASSERT_NE(control, nullptr) << name << " offers nothing to a screen reader";
    // Joining both flags asks for either direction, so a control that labels something fails just
    // like one that is labelled.
    EXPECT_TRUE(control->relations(QAccessible::Label | QAccessible::Labelled).isEmpty())
        << name << " has a label relation";
  }
}

}  // namespace
