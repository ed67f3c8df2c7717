// The window's rules that the form library keeps for every widgetset: labels beneath the fields
// and buttons, the colours and fonts resolved before they reach it, and the end of the session.
#include <gtest/gtest.h>

#include <vector>

#include "formlib/null/NullWidgetset.h"
#include "tests/formlib/NullFixture.h"
#include "tests/support/NullPeers.h"

namespace {

using nullwidgetset::NullControl;
using nullwidgetset::PeerOf;

TEST_F(NullWindowTest, LabelsLieBeneathTheFieldsAndButtons) {
  // Made last, the label would lie on top of the field that covers its end.
  const std::vector<NullControl*> expected{&PeerOf(form_->Label), &PeerOf(form_->Button),
                                           &PeerOf(form_->Edit)};
  EXPECT_EQ(PeerOf(*form_).Stacking(), expected);
}

TEST_F(NullWindowTest, SystemColoursAndStoredFontHeightsAreResolved) {
  form_->Edit.SetColor(clBtnFace);
  TFont font;
  font.Name = "Cantarell";
  font.Height = -19;
  font.Color = clRed;
  font.Bold = true;
  form_->Edit.SetFont(font);

  EXPECT_EQ(EditPeer().Background(), (widgetset::Rgb{0xef, 0xef, 0xef}));
  EXPECT_EQ(EditPeer().TextColor(), (widgetset::Rgb{0xff, 0x00, 0x00}));
  EXPECT_EQ(EditPeer().Font().Name, "Cantarell");
  EXPECT_EQ(EditPeer().Font().PixelHeight, 19);
  EXPECT_TRUE(EditPeer().Font().Bold);

  form_->Edit.SetColor(clAqua);
  EXPECT_EQ(EditPeer().Background(), (widgetset::Rgb{0x00, 0xff, 0xff}));
  form_->Edit.SetFont(TFont{});
  EXPECT_EQ(EditPeer().TextColor(), (widgetset::Rgb{0x00, 0x00, 0x00})) << "clWindowText";
}

TEST_F(NullWindowTest, TheEndOfTheSessionEndsTheLoopWithZeroAndAsksNoWindow) {
  null_->EndSession();
  EXPECT_EQ(null_->QuitCode(), 0);
  EXPECT_TRUE(PeerOf(*form_).Visible()) << "the window stays until the loop ends";
}

TEST_F(NullWindowTest, EveryActivationIsReported) {
  const int shown = PeerOf(*form_).ActivatedReports();
  ASSERT_TRUE(PeerOf(*form_).SwitchAway());
  ASSERT_TRUE(PeerOf(*form_).SwitchTo());
  EXPECT_EQ(PeerOf(*form_).ActivatedReports(), shown + 1);
  EXPECT_TRUE(PeerOf(form_->Button).Focused()) << "the focus back where it was";
}

}  // namespace
