// TMemo.
#include "formlib/Memo.h"

#include "formlib/Form.h"

TMemo::TMemo(TForm& owner) : TWinControl(owner.Site()), peer_(owner.Peer().CreateMemo(*this)) {}
