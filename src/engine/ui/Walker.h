#pragma once

#include "engine/ui/Element.h"

namespace engine {

class Canvas;

/// Goes through what can be seen of a canvas in the order of drawing. The layout must be current,
/// and the tree must not change meanwhile.
class Walker {
 public:
  virtual ~Walker() = default;

  void Walk(Canvas& canvas);

 protected:
  /// False leaves out the object and all below it.
  virtual bool Wants(const Placement& placement) const = 0;
  /// For each enabled element, before and after the children of its object.
  virtual void Enter(Element& element, const Placement& placement) = 0;
  virtual void Leave(Element& /*element*/, const Placement& /*placement*/) {}

  /// Whether `Placement::lean` is applied.
  bool _leans = false;

 private:
  void Visit(Rect& rect, const Placement& parent);
  void VisitChildren(Rect& rect, Placement placement);
};

}  // namespace engine
