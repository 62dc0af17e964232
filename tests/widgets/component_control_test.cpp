/*
 * Checks that switching by tag reaches the tagged widgets and actions of a form and nothing else.
 * TaggedForm builds a window with tags at several depths plus objects that must stay untouched;
 * each case runs one or more switching calls on a new form, and Disabled then lists by name what
 * is off. Comparing the whole set catches a control switched by mistake as well as one that was
 * missed.
 */
#include "component_control_lib/component_control.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "tests/support/qt_test_app.h"

namespace tobrin {
namespace {

// Differs from the 5 on the "Other" label and from 0, which TagOf gives for an untagged object.
constexpr int kGroup = 100;

// A small window: tagged and untagged controls at several depths, a menu bar with a tagged
// menu, a submenu with a tagged action, an action group (not a control) and an action that
// the window shows but does not own.
class TaggedForm {
 public:
  TaggedForm() {
    form = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(form.get());
    auto* menuBar = new QMenuBar(form.get());
    layout->setMenuBar(menuBar);

    QMenu* file = Named(menuBar->addMenu("File"), "file");
    Named(file->menuAction(), "fileMenu");
    QMenu* recent = Named(file->addMenu("Recent"), "recent");
    SetTag(Named(recent->addAction("Deep"), "deepAction"), kGroup);
    Named(recent->addAction("Plain"), "plainAction");
    QMenu* exportMenu = Named(menuBar->addMenu("Export"), "exportMenu");
    SetTag(Named(exportMenu->menuAction(), "exportMenuAction"), kGroup);

    // Tagged although it is neither a widget nor an action, so its name must not turn up among the
    // results.
    auto* group = Named(new QActionGroup(file), "actionGroup");
    SetTag(group, kGroup);
    // The action's parent is the group, whose parent is the File menu, so the form owns it through
    // that chain.
    QAction* grouped = Named(new QAction("Grouped", group), "groupedAction");
    SetTag(grouped, kGroup);
    file->addAction(grouped);

    // Has no parent, so a search through the form's children does not find it; it can be reached
    // only through the list of actions the File menu shows.
    foreign = std::make_unique<QAction>("Foreign");
    Named(foreign.get(), "foreignAction");
    SetTag(foreign.get(), kGroup);
    file->addAction(foreign.get());

    auto* outer = Named(new QGroupBox("Outer"), "outer");
    layout->addWidget(outer);
    auto* outerLayout = new QVBoxLayout(outer);
    auto* panel = Named(new QFrame, "panel");
    outerLayout->addWidget(panel);
    auto* panelLayout = new QVBoxLayout(panel);
    auto* deepEdit = Named(new QLineEdit, "deepEdit");
    SetTag(deepEdit, kGroup);
    panelLayout->addWidget(deepEdit);
    panelLayout->addWidget(Named(new QPushButton("Plain"), "plainButton"));
    auto* other = Named(new QLabel("Other"), "otherTag");
    SetTag(other, 5);
    panelLayout->addWidget(other);

    // The button inside carries no tag. It goes grey along with this box, which must not count as
    // being switched itself.
    auto* tagged = Named(new QGroupBox("Tagged"), "taggedGroup");
    SetTag(tagged, kGroup);
    layout->addWidget(tagged);
    auto* inside = new QVBoxLayout(tagged);
    inside->addWidget(Named(new QPushButton("Inside"), "insideTagged"));

    SetTag(form.get(), kGroup);  // the form itself is not one of its components
    // Has the tag but no link to the form, so switching the form's controls must leave it enabled.
    stranger = std::make_unique<QPushButton>("Stranger");
    SetTag(stranger.get(), kGroup);
  }

  // Names of the widgets and actions switched off by themselves (not through a parent).
  std::set<std::string> Disabled() const {
    std::set<std::string> names;
    for (QObject* object : form->findChildren<QObject*>()) {
      // Objects without a name, such as the layouts, could not be told apart in the result.
      if (object->objectName().isEmpty()) continue;
      // Qt sets WA_ForceDisabled on a widget that was disabled directly. isEnabled() would also be
      // false for a child of a disabled parent and would wrongly add "insideTagged".
      if (auto* widget = qobject_cast<QWidget*>(object);
          widget && widget->testAttribute(Qt::WA_ForceDisabled))
        names.insert(object->objectName().toStdString());
      if (auto* action = qobject_cast<QAction*>(object); action && !action->isEnabled())
        names.insert(object->objectName().toStdString());
    }
    // The foreign action, the form and the stranger are not among the form's children, so the loop
    // above does not see them and they are asked one by one.
    if (!foreign->isEnabled()) names.insert("foreignAction");
    if (!form->isEnabled()) names.insert("form");
    if (!stranger->isEnabled()) names.insert("stranger");
    return names;
  }

  // Gives null when no child of type T has that name.
  template <typename T>
  T* Find(const char* name) const {
    return form->findChild<T*>(QString::fromLatin1(name));
  }

  std::unique_ptr<QAction> foreign;  // declared first: outlives the menus that show it
  std::unique_ptr<QWidget> form;
  std::unique_ptr<QPushButton> stranger;

 private:
  // Hands the object back so that making, naming and tagging it fit in one expression.
  template <typename T>
  static T* Named(T* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
  }
};

// Left out on purpose although they carry the tag: the action group, the form itself and the
// stranger.
const std::set<std::string> kTaggedGroup = {"deepAction",    "exportMenuAction", "groupedAction",
                                            "foreignAction", "deepEdit",         "taggedGroup"};

struct SwitchCase {
  const char* name;
  std::function<void(TaggedForm&)> run;
  std::set<std::string> disabled;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class TagSwitching : public ::testing::TestWithParam<SwitchCase> {
 protected:
  void SetUp() override { testing::EnsureApplication(); }
};

TEST_P(TagSwitching, SwitchesExactlyTheTaggedControlsAndActions) {
  TaggedForm form;
  GetParam().run(form);
  EXPECT_EQ(form.Disabled(), GetParam().disabled);
}

// The last four cases expect an empty set. "outer" holds the tagged "deepEdit" and "recent" the
// tagged "deepAction", so an empty result shows that an object which is not a form is refused, not
// that there was nothing to find.
INSTANTIATE_TEST_SUITE_P(
    Cases, TagSwitching,
    ::testing::Values(
        SwitchCase{"DisableGroup", [](TaggedForm& f) { DisableTagged(f.form.get(), kGroup); },
                   kTaggedGroup},
        SwitchCase{
            "DisableOtherTag", [](TaggedForm& f) { DisableTagged(f.form.get(), 5); }, {"otherTag"}},
        SwitchCase{"EnableAgain",
                   [](TaggedForm& f) {
                     DisableTagged(f.form.get(), kGroup);
                     DisableTagged(f.form.get(), 5);
                     // Enabling one tag must not bring back controls switched off under another,
                     // so "otherTag" stays disabled.
                     EnableTagged(f.form.get(), kGroup);
                   },
                   {"otherTag"}},
        SwitchCase{"NullForm", [](TaggedForm&) { DisableTagged(nullptr, kGroup); }, {}},
        SwitchCase{"ControlIsNoForm",
                   [](TaggedForm& f) { DisableTagged(f.Find<QWidget>("outer"), kGroup); },
                   {}},
        SwitchCase{"MenuIsNoForm",
                   [](TaggedForm& f) { DisableTagged(f.Find<QMenu>("recent"), kGroup); },
                   {}},
        SwitchCase{
            "ActionIsNoForm", [](TaggedForm& f) { DisableTagged(f.foreign.get(), kGroup); }, {}}),
    [](const auto& test) { return std::string(test.param.name); });

// A missing tag and a null object both read as 0. The last check pins where the tag is kept: in
// the object's property kTagProperty, where other code can read it too.
TEST(TagOf, ReadsTheTagOrZero) {
  QObject object;
  EXPECT_EQ(TagOf(&object), 0);
  EXPECT_EQ(TagOf(nullptr), 0);
  SetTag(&object, -7);
  EXPECT_EQ(TagOf(&object), -7);
  EXPECT_EQ(object.property(kTagProperty).toInt(), -7);
}

}  // namespace
}  // namespace tobrin
