// The window an owner talks to, attached once the window exists. Until then,
// and in tests that attach none, the owner talks to the view's base class,
// whose operations do nothing.
#pragma once

namespace tk {

template <typename View>
class ViewSlot {
 public:
  void Attach(View& view) { view_ = &view; }
  View* operator->() const { return view_ != nullptr ? view_ : &Nothing(); }
  View& operator*() const { return *operator->(); }

 private:
  static View& Nothing() {
    static View nothing;
    return nothing;
  }
  View* view_ = nullptr;
};

}  // namespace tk
