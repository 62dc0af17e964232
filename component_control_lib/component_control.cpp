/*
 * Switches groups of widgets and actions on or off by an integer kept as a dynamic property on
 * each object. A call first checks that it was given a real window, then walks the object tree
 * below it, carrying a set of visited objects so that none is handled twice.
 */
#include "component_control_lib/component_control.h"

#include <QAction>
#include <QObject>
#include <QSet>
#include <QVariant>
#include <QWidget>

namespace tobrin {

namespace {

// A top-level widget of another type, such as a popup or a tool window, does not count. Only the
// root of a walk is tested, so windows owned by the form are still walked.
bool IsForm(const QObject* object) {
  const auto* widget = qobject_cast<const QWidget*>(object);
  if (widget == nullptr || !widget->isWindow()) return false;
  const Qt::WindowType type = widget->windowType();
  return type == Qt::Window || type == Qt::Dialog;
}

void Switch(QObject* object, bool enabled) {
  if (auto* widget = qobject_cast<QWidget*>(object))
    widget->setEnabled(enabled);
  else if (auto* action = qobject_cast<QAction*>(object))
    action->setEnabled(enabled);
}

// Depth first, children in creation order, then the actions a widget shows but does not
// own (an action whose parent lies outside the form but is added to one of its menus).
void SwitchOwned(QObject* parent, int tag, bool enabled, QSet<QObject*>& seen) {
  const QObjectList children = parent->children();
  for (QObject* child : children) {
    if (seen.contains(child)) continue;
    seen.insert(child);
    if (TagOf(child) == tag) Switch(child, enabled);
    SwitchOwned(child, tag, enabled, seen);
  }
  // Runs after the children, so an action that is both owned and shown here is already in `seen`.
  if (auto* widget = qobject_cast<QWidget*>(parent)) {
    const QList<QAction*> actions = widget->actions();
    for (QAction* action : actions) {
      if (seen.contains(action)) continue;
      seen.insert(action);
      if (TagOf(action) == tag) Switch(action, enabled);
    }
  }
}

void SwitchTagged(QObject* form, int tag, bool enabled) {
  if (!IsForm(form)) return;
  QSet<QObject*> seen{form};
  SwitchOwned(form, tag, enabled, seen);
}

}  // namespace

void SetTag(QObject* object, int tag) {
  if (object != nullptr) object->setProperty(kTagProperty, tag);
}

// A value that does not convert to a number also reads as 0, so switching with tag 0 reaches every
// untagged widget and action.
int TagOf(const QObject* object) {
  if (object == nullptr) return 0;
  bool ok = false;
  const int tag = object->property(kTagProperty).toInt(&ok);
  return ok ? tag : 0;
}

void DisableTagged(QObject* form, int tag) { SwitchTagged(form, tag, false); }
void EnableTagged(QObject* form, int tag) { SwitchTagged(form, tag, true); }

}  // namespace tobrin
