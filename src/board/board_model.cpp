/*
 * Holds a board as a flat list of elements in which each element names a parent listed before it,
 * with the root first. The constructor builds a name index and parent and child tables, keeps an
 * untouched copy of the elements as designed, sizes auto-sized elements to their captions through
 * the text measure and then docks the whole tree. Each setter changes one element, reports the
 * change through Changed and, when a size, visibility or bevel alters the space docked elements
 * share, lays out again the panel concerned. Docked children fill their parent's area inside its
 * bevel in the order Top, Bottom, Left, Right, Fill. The queries then turn parent-relative
 * rectangles into absolute ones, check visibility up the chain of parents and find the element
 * under a point.
 */
#include "board/board_model.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tk {

namespace {

// Half-open: a rect with left 10 and width 5 covers x from 10 to 14, so touching rects never share
// a point.
bool Inside(const Rect& r, int x, int y) {
  return x >= r.left && y >= r.top && x < r.left + r.width && y < r.top + r.height;
}

// The area a panel offers its docked children: a bevel takes one pixel a side.
Rect FreeArea(const Element& e) {
  // The area is in the panel's own coordinates, as its children's rects are: a bevelled 100 by 40
  // panel offers {1, 1, 98, 38}, and a width under 2 clamps to 0.
  const int inset = e.bevel == Bevel::None ? 0 : 1;
  return {inset, inset, std::max(0, e.rect.width - 2 * inset),
          std::max(0, e.rect.height - 2 * inset)};
}

// Takes a docked child's share of the free area and returns where it goes.
Rect TakeDocked(Dock dock, const Rect& own, Rect& free) {
  switch (dock) {
    case Dock::Top: {
      // Free space shrinks by at most what is left, so it never goes negative, while the placed
      // rect keeps its own height and may overrun: free {1, 1, 98, 38} with a Top of height 10
      // places {1, 1, 98, 10} and leaves {1, 11, 98, 28}.
      const int h = std::min(own.height, free.height);
      Rect r{free.left, free.top, free.width, own.height};
      free.top += h;
      free.height -= h;
      return r;
    }
    case Dock::Bottom: {
      const int h = std::min(own.height, free.height);
      Rect r{free.left, free.top + free.height - own.height, free.width, own.height};
      free.height -= h;
      return r;
    }
    case Dock::Left: {
      const int w = std::min(own.width, free.width);
      Rect r{free.left, free.top, own.width, free.height};
      free.left += w;
      free.width -= w;
      return r;
    }
    case Dock::Right: {
      const int w = std::min(own.width, free.width);
      Rect r{free.left + free.width - own.width, free.top, own.width, free.height};
      free.width -= w;
      return r;
    }
    // Fill takes all that is left without shrinking it, so several Fill children overlap in the
    // same area.
    case Dock::Fill:
      return free;
    case Dock::None:
      break;
  }
  return own;
}

// Docking decides a docked element's place and all but one of its sizes:
// the height of a Top or Bottom element, the width of a Left or Right one.
Rect DockedRequest(const Element& e, const Rect& wanted) {
  // A Fill element keeps its rect whatever is asked; a Top element at {1, 1, 98, 10} asked for {5,
  // 5, 200, 30} becomes {1, 1, 98, 30}.
  Rect r = e.rect;
  switch (e.dock) {
    case Dock::None:
      return wanted;
    case Dock::Top:
    case Dock::Bottom:
      r.height = wanted.height;
      break;
    case Dock::Left:
    case Dock::Right:
      r.width = wanted.width;
      break;
    case Dock::Fill:
      break;
  }
  return r;
}

// Top and Bottom take space first and so span the whole width; Left and Right fit between them,
// and Fill gets the rest. None is not listed, so undocked children are never moved.
constexpr std::array<Dock, 5> kDockOrder = {Dock::Top, Dock::Bottom, Dock::Left, Dock::Right,
                                            Dock::Fill};

}  // namespace

BoardModel::BoardModel(std::vector<Element> elements, const TextMeasure& measure)
    : elements_(std::move(elements)), measure_(measure) {
  // The root's own parent name is never looked up.
  if (elements_.empty()) throw std::invalid_argument("a board needs a root element");
  const std::size_t n = elements_.size();
  parentOf_.assign(n, kNoParent);
  childrenOf_.assign(n, {});
  hasDockedChildren_.assign(n, false);
  index_.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Element& e = elements_[i];
    if (!index_.emplace(e.name, i).second) {
      throw std::invalid_argument("element " + e.name + " appears twice");
    }
    if (i == 0) continue;
    auto parent = index_.find(e.parent);
    // Only names indexed earlier are found, so a parent listed later is refused, and an element
    // naming itself finds its own index and is refused too.
    if (e.parent.empty() || parent == index_.end() || parent->second == i) {
      throw std::invalid_argument("element " + e.name + " has no parent before it");
    }
    parentOf_[i] = parent->second;
    childrenOf_[parent->second].push_back(i);
    // The flag is set even for an invisible child, since visibility can change later.
    if (e.dock != Dock::None) hasDockedChildren_[parent->second] = true;
  }
  // The copy is taken before any auto-sizing or docking, so Design returns the rects as given.
  design_ = elements_;
  for (Element& e : elements_) SizeToCaption(e);
  ApplyDocking();
  // Set only after the first layout, so whatever that layout did through Changed is not kept in
  // the count.
  revision_ = 0;
}

std::size_t BoardModel::IndexOf(std::string_view name) const {
  auto it = index_.find(name);
  if (it == index_.end()) throw std::out_of_range("no board element " + std::string(name));
  return it->second;
}

bool BoardModel::Has(std::string_view name) const {
  return index_.find(name) != index_.end();
}

const Element& BoardModel::at(std::string_view name) const {
  return elements_[IndexOf(name)];
}

const Element& BoardModel::Design(std::string_view name) const {
  return design_[IndexOf(name)];
}

Element& BoardModel::Mutable(std::string_view name) {
  return elements_[IndexOf(name)];
}

void BoardModel::SizeToCaption(Element& e) {
  if (!e.autoSize) return;
  e.rect.width = measure_.AdvanceWidth(e.font, e.caption);
  e.rect.height = measure_.LineHeight(e.font);
}

void BoardModel::FitToCaption(Element& e) {
  if (!e.autoSize) return;
  const int oldWidth = e.rect.width;
  const int oldHeight = e.rect.height;
  SizeToCaption(e);
  // The right edge stays put: left 100 with width 50 shrinking to 40 moves left to 110, keeping
  // the edge at 150.
  if (e.align == Align::Right) e.rect.left += oldWidth - e.rect.width;
  // Truncating the half keeps a label that grows and shrinks back by one
  // pixel at its old place.
  if (e.align == Align::Center) e.rect.left += (oldWidth - e.rect.width) / 2;
  if (e.rect.width != oldWidth || e.rect.height != oldHeight) {
    // The index comes from the element's address, so `e` must live in elements_.
    Redock(static_cast<std::size_t>(&e - elements_.data()));
  }
}

void BoardModel::SetCaption(std::string_view name, std::string caption) {
  Element& e = Mutable(name);
  if (e.caption == caption) return;
  e.caption = std::move(caption);
  FitToCaption(e);
  Changed();
}

void BoardModel::SetTextColor(std::string_view name, Rgb colour) {
  Element& e = Mutable(name);
  if (e.textColor == colour) return;
  e.textColor = colour;
  Changed();
}

void BoardModel::SetBackground(std::string_view name, Rgb colour) {
  Element& e = Mutable(name);
  if (e.background == colour) return;
  e.background = colour;
  Changed();
}

void BoardModel::SetVisible(std::string_view name, bool visible) {
  const std::size_t i = IndexOf(name);
  Element& e = elements_[i];
  if (e.visible == visible) return;
  e.visible = visible;
  Changed();
  // An invisible docked child is skipped by DockChildren, so redocking hands its space to its
  // siblings.
  if (e.dock != Dock::None) Redock(i);
}

void BoardModel::SetEnabled(std::string_view name, bool enabled) {
  Element& e = Mutable(name);
  if (e.enabled == enabled) return;
  e.enabled = enabled;
  Changed();
}

void BoardModel::SetFont(std::string_view name, const Font& font) {
  Element& e = Mutable(name);
  if (e.font == font) return;
  e.font = font;
  FitToCaption(e);
  Changed();
}

void BoardModel::SetFontSize(std::string_view name, int pointSize) {
  Element& e = Mutable(name);
  if (e.font.pointSize == pointSize) return;
  e.font.pointSize = pointSize;
  FitToCaption(e);
  Changed();
}

void BoardModel::SetLeft(std::string_view name, int left) {
  const std::size_t i = IndexOf(name);
  Rect r = elements_[i].rect;
  r.left = left;
  SetRect(i, r);
}

void BoardModel::SetTop(std::string_view name, int top) {
  const std::size_t i = IndexOf(name);
  Rect r = elements_[i].rect;
  r.top = top;
  SetRect(i, r);
}

void BoardModel::SetWidth(std::string_view name, int width) {
  const std::size_t i = IndexOf(name);
  // An auto-sized element's size follows its caption, so width and height requests are ignored;
  // negative sizes clamp to 0.
  if (elements_[i].autoSize) return;
  Rect r = elements_[i].rect;
  r.width = std::max(0, width);
  SetRect(i, r);
}

void BoardModel::SetHeight(std::string_view name, int height) {
  const std::size_t i = IndexOf(name);
  if (elements_[i].autoSize) return;
  Rect r = elements_[i].rect;
  r.height = std::max(0, height);
  SetRect(i, r);
}

void BoardModel::SetBevel(std::string_view name, Bevel bevel) {
  const std::size_t i = IndexOf(name);
  Element& e = elements_[i];
  if (e.bevel == bevel) return;
  e.bevel = bevel;
  Changed();
  // A bevel moves the free area by one pixel a side, so the docked children are placed again.
  if (hasDockedChildren_[i]) DockSubtree(i);
}

void BoardModel::SetHint(std::string_view name, std::string hint) {
  Element& e = Mutable(name);
  if (e.hint == hint) return;
  e.hint = std::move(hint);
  Changed();
}

void BoardModel::SetRect(std::size_t index, const Rect& wanted) {
  Element& e = elements_[index];
  // For a docked element the request keeps the current position, so a pure move of it leaves the
  // rect equal and returns here; only a size change redocks.
  const Rect rect = DockedRequest(e, wanted);
  if (e.rect == rect) return;
  const bool resized = e.rect.width != rect.width || e.rect.height != rect.height;
  e.rect = rect;
  Changed();
  if (resized) Redock(index);
}

void BoardModel::Redock(std::size_t index) {
  // A docked child's size moves its siblings, so its parent is laid out again; otherwise only the
  // element's own docked children need it. The root has no parent and always takes the second
  // branch.
  if (elements_[index].dock != Dock::None && parentOf_[index] != kNoParent) {
    DockSubtree(parentOf_[index]);
  } else if (hasDockedChildren_[index]) {
    DockSubtree(index);
  }
}

void BoardModel::SetRootSize(int width, int height) {
  Element& root = elements_.front();
  const Rect r{root.rect.left, root.rect.top, std::max(0, width), std::max(0, height)};
  if (root.rect != r) {
    root.rect = r;
    Changed();
  }
  // Docking runs even when the size is unchanged.
  ApplyDocking();
}

void BoardModel::ApplyDocking() {
  DockSubtree(0);
}

void BoardModel::DockSubtree(std::size_t index) {
  // A parent is placed before its children are visited, so a child's free area comes from its new
  // size; children without children of their own are not entered.
  if (hasDockedChildren_[index]) DockChildren(index);
  for (std::size_t child : childrenOf_[index]) {
    if (!childrenOf_[child].empty()) DockSubtree(child);
  }
}

void BoardModel::DockChildren(std::size_t index) {
  Rect free = FreeArea(elements_[index]);
  for (Dock kind : kDockOrder) {
    for (std::size_t child : childrenOf_[index]) {
      Element& c = elements_[child];
      if (c.dock != kind || !c.visible) continue;
      const Rect placed = TakeDocked(kind, c.rect, free);
      if (placed != c.rect) {
        c.rect = placed;
        Changed();
      }
    }
  }
}

// Every ancestor's offset is added, the root's left and top included.
Rect BoardModel::AbsoluteRect(std::string_view name) const {
  std::size_t i = IndexOf(name);
  Rect r = elements_[i].rect;
  for (i = parentOf_[i]; i != kNoParent; i = parentOf_[i]) {
    r.left += elements_[i].rect.left;
    r.top += elements_[i].rect.top;
  }
  return r;
}

bool BoardModel::Shown(std::string_view name) const {
  // One invisible ancestor hides the element.
  for (std::size_t i = IndexOf(name); i != kNoParent; i = parentOf_[i]) {
    if (!elements_[i].visible) return false;
  }
  return true;
}

// (x, y) is relative to the parent of `index`. A child is only hit inside
// its parent, because a parent clips what lies beyond its edges.
std::size_t BoardModel::HitBelow(std::size_t index, int x, int y) const {
  const Element& e = elements_[index];
  if (!e.visible || !Inside(e.rect, x, y)) return kNoParent;
  const auto& children = childrenOf_[index];
  // Children are tried last to first, so where siblings overlap the one listed later wins;
  // kNoParent stands for no hit.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const std::size_t hit = HitBelow(*it, x - e.rect.left, y - e.rect.top);
    if (hit != kNoParent) return hit;
  }
  return index;
}

std::string BoardModel::HitTest(int x, int y) const {
  // The point is in the same frame as the root's rect; a point outside it, or an invisible root,
  // gives the empty name.
  const std::size_t hit = HitBelow(0, x, y);
  return hit == kNoParent ? std::string() : elements_[hit].name;
}

std::vector<std::string> BoardModel::Children(std::string_view name) const {
  std::vector<std::string> names;
  // Names come in the order the elements were listed.
  for (std::size_t child : childrenOf_[IndexOf(name)]) names.push_back(elements_[child].name);
  return names;
}

}  // namespace tk
