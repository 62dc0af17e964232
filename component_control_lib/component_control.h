#pragma once

class QObject;

namespace tobrin {

// A Tag marks a control or a menu item as belonging to a group that is switched on and off
// together. It is kept as this dynamic property, an int, on the QObject.
inline constexpr char kTagProperty[] = "Tag";

void SetTag(QObject* object, int tag);
// The Tag of `object`; 0 when it has none.
int TagOf(const QObject* object);

// Disable or enable every widget and action that `form` owns, at any depth (widgets inside
// group boxes and panels, actions of menus and submenus), whose Tag equals `tag`.
// Other objects are passed over; so is the form itself. A null `form`, or one that is not
// a top-level window, changes nothing.
void DisableTagged(QObject* form, int tag);
void EnableTagged(QObject* form, int tag);

}  // namespace tobrin
