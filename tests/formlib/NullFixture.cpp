// The small window on the null widgetset.
#include "tests/formlib/NullFixture.h"

// The label is inserted last and its bounds overlap the field's, x 8 to 128 and y 40 to 53, so
// their stacking order matters.
SmallForm::SmallForm() : Button(Insert<TButton>()), Edit(Insert<TEdit>()), Label(Insert<TLabel>()) {
  SetBounds(0, 0, 200, 100);
  Button.SetBounds(8, 8, 80, 25);
  Edit.SetBounds(8, 40, 120, 21);
  Label.SetBounds(8, 40, 180, 13);
  Button.SetTabOrder(0);
  Edit.SetTabOrder(1);
  Label.SetFocusControl(Edit);
}

void NullWindowTest::SetUp() {
  application_ = std::make_unique<TApplication>(
      "rules", widgetset::CreateApplication, [](const std::string& reason) {
        FAIL() << "the null window system did not start: " << reason;
      });
  application_->CreateForm(form_);
  form_->Edit.OnChange = [this](TObject* /*sender*/) { ++changes_; };
  // Run returns here with the loop still going, so each test drives the window itself through
  // null_.
  ASSERT_EQ(application_->Run(), nullwidgetset::kStillRunning);
  null_ = nullwidgetset::CurrentApplication();
  ASSERT_NE(null_, nullptr);
}

void NullWindowTest::TypeIntoEdit(const std::string& text) const {
  // The click focuses the field, so the typing reaches it; each character typed adds one to
  // changes_.
  ASSERT_TRUE(EditPeer().MouseClick());
  ASSERT_TRUE(null_->Type(text));
}
