// AccessibleName: Dynamic Annotation, and a standard accessible object with another name.
#include "formlib/win32/AccessibleName.h"

#include <oleacc.h>

#include <utility>

namespace {

// Defined here: in a static build, oleacc's own definitions resolve to import thunks.
constexpr IID kAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
constexpr IID kAccPropServices = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr CLSID kAccPropServicesClass = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr MSAAPROPID kNameProperty = {
    0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};

// The window's thread hands accessible objects to other processes through COM, as a
// single-threaded apartment; once per thread, for the thread's life.
bool ComReady() {
  // The first call on each thread runs this and the result is kept for that thread, so later calls
  // cost nothing and do not initialise COM again.
  thread_local const bool ready = [] {
    const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // S_FALSE, for a thread already initialised the same way, counts as success.
    // RPC_E_CHANGED_MODE means the thread is already in another kind of apartment: COM works there
    // too, so the thread is ready.
    return SUCCEEDED(result) || result == RPC_E_CHANGED_MODE;
  }();
  return ready;
}

// The annotation service, or null where the system has none.
IAccPropServices* AnnotationService() {
  if (!ComReady()) return nullptr;
  IAccPropServices* service = nullptr;
  if (FAILED(CoCreateInstance(kAccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER,
                              kAccPropServices, reinterpret_cast<void**>(&service)))) {
    return nullptr;
  }
  // The reference goes to the caller, which must release it.
  return service;
}

// CHILDID_SELF is 0, so VT_I4 with 0 is the control itself. VT_I4 with 1 is a child, and a variant
// of another type is not taken for the control either.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The control's standard accessible object, answering with another name (and value, when given)
// for the control itself; everything else, its children's included, is the standard object's.
class NamedAccessible final : public IAccessible {
 public:
  // Takes over the caller's reference to standard: there is no AddRef here, and the destructor
  // releases it.
  NamedAccessible(IAccessible* standard, const std::wstring& name,
                  std::optional<std::wstring> value)
      : standard_(standard), name_(name), value_(std::move(value)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (object == nullptr) return E_POINTER;
    // These three must lead back to this object. A reader that asked again for IAccessible would
    // otherwise reach the standard object and its own name.
    if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDispatch) ||
        IsEqualIID(id, kAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    // IOleWindow, IEnumVARIANT, IServiceProvider: the standard object's.
    return standard_->QueryInterface(id, object);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local, because references_ is gone once the object has deleted
    // itself.
    const ULONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // Children are passed on before the pointer is checked, so the standard object judges those
    // arguments itself.
    if (!IsSelf(child)) return standard_->get_accName(child, name);
    if (name == nullptr) return E_INVALIDARG;
    *name = SysAllocString(name_.c_str());
    // An empty name still gives a string and S_OK; null here means that the allocation failed. The
    // string belongs to the reader, which frees it.
    return *name != nullptr ? S_OK : E_OUTOFMEMORY;
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(id, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argumentError) override {
    return standard_->Invoke(member, id, locale, flags, parameters, result, exception,
                             argumentError);
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    // No value given differs from an empty one: without a value the standard object answers, while
    // an empty string is answered as the control's value.
    if (!IsSelf(child) || !value_) return standard_->get_accValue(child, value);
    if (value == nullptr) return E_INVALIDARG;
    *value = SysAllocStringLen(value_->data(), static_cast<UINT>(value_->size()));
    // The value is copied by its length, so a null character inside it does not cut it short, as
    // it would a name.
    return *value != nullptr ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return standard_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return standard_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return standard_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return standard_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  // Goes to the standard object and leaves name_ alone, so get_accName goes on answering the name
  // given at construction.
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  // Private, so that the object can end only through Release, when its last reference goes.
  ~NamedAccessible() { standard_->Release(); }

  // A reference owned by this object, held until the destructor so that forwarded calls have a
  // live target.
  IAccessible* standard_;
  std::wstring name_;
  std::optional<std::wstring> value_;
  // Starts with the creator's own reference, which AccessibleName::Answer drops once it has its
  // result.
  LONG references_ = 1;
};

}  // namespace

AccessibleName::AccessibleName(HWND control, const std::wstring& name)
    : control_(control), name_(name) {
  // Without the service annotated_ stays false and no error is raised; Answer does not depend on
  // the annotation and still gives the name.
  if (IAccPropServices* service = AnnotationService()) {
    // The annotation is filed under window, object and child together. The destructor must give
    // the same three to remove it.
    annotated_ = SUCCEEDED(service->SetHwndPropStr(control_, static_cast<DWORD>(OBJID_CLIENT),
                                                   CHILDID_SELF, kNameProperty, name_.c_str()));
    service->Release();
  }
}

AccessibleName::~AccessibleName() {
  // Nothing was set, so there is no need to create the service just to clear it.
  if (!annotated_) return;
  if (IAccPropServices* service = AnnotationService()) {
    // Clears the one property listed, the name; other annotations on the control stay.
    service->ClearHwndProps(control_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                            &kNameProperty, 1);
    service->Release();
  }
}

LRESULT AccessibleName::Answer(WPARAM flags, LPARAM objectId,
                               std::optional<std::wstring> value) const {
  // OBJID_CLIENT is -4 as a LONG. In a 64-bit LPARAM it may arrive as 4294967292, so the cast
  // keeps the low 32 bits, which compare equal to -4 in either form.
  if (static_cast<LONG>(objectId) != OBJID_CLIENT || !ComReady()) return 0;
  IAccessible* standard = nullptr;
  if (FAILED(CreateStdAccessibleObject(control_, OBJID_CLIENT, kAccessible,
                                       reinterpret_cast<void**>(&standard)))) {
    return 0;
  }
  // From here named owns the reference to standard, which must not be released in this method as
  // well.
  auto* named = new NamedAccessible(standard, name_, std::move(value));
  // Wraps the object in a number that the system can carry to the asking process; a failure comes
  // back as an error code instead.
  const LRESULT answer = LresultFromObject(kAccessible, flags, named);
  named->Release();  // the answer holds its own reference
  // Error codes are negative, and a reader must not get one as an object. 0 leaves the request to
  // the control's own window procedure.
  return answer > 0 ? answer : 0;
}
