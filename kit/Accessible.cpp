#include "Accessible.h"

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QWidget>

#include "kit/AccessibleItems.h"

namespace zebrovanta {

namespace {

constexpr const char* kWindowRole = "zebrovantaWindowRole";
constexpr const char* kDecoration = "zebrovantaDecoration";
constexpr const char* kAnnouncer = "zebrovantaAnnouncement";
constexpr const char* kSpeechLine = "zebrovantaSpeechLine";

// Asks the component on every question rather than keeping a pointer to it: Qt may still ask
// while the widget is being destroyed, when it has ceased to be a component.
class ComponentInterface : public QAccessibleWidget {
public:
    explicit ComponentInterface(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override {
        const AccessibleComponent* component = Component();
        return component != nullptr ? component->AccessibleRole() : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text kind) const override {
        const AccessibleComponent* component = Component();
        if (component == nullptr) return QAccessibleWidget::text(kind);
        if (kind == QAccessible::Value) return component->AccessibleValue();
        if (kind == QAccessible::Name)
            return NameWithValue(widget()->accessibleName(), component->AccessibleValue());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const AccessibleComponent* component = Component();
        if (component != nullptr && component->AccessibleDisabled()) state.disabled = true;
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        const AccessibleComponent* component = Component();
        if (component != nullptr && component->AccessiblePressable()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        AccessibleComponent* component = MutableComponent();
        if (action == pressAction() && component != nullptr && component->AccessiblePressable())
            component->AccessiblePress();
        else
            QAccessibleWidget::doAction(action);
    }

    // A component read as a list has its items as children.
    int childCount() const override {
        const AccessibleComponent* component = Component();
        if (component == nullptr || component->AccessibleItems().isEmpty())
            return QAccessibleWidget::childCount();
        return static_cast<int>(component->AccessibleItems().size());
    }
    QAccessibleInterface* child(int index) const override {
        const AccessibleComponent* component = Component();
        if (component == nullptr || component->AccessibleItems().isEmpty())
            return QAccessibleWidget::child(index);
        return ItemOf(*widget(), component->AccessibleItems(), index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const AccessibleComponent* component = Component();
        if (component == nullptr || component->AccessibleItems().isEmpty())
            return QAccessibleWidget::indexOfChild(child);
        return IndexOfItem(*widget(), child);
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        const AccessibleComponent* component = Component();
        if (action == pressAction() && component != nullptr) {
            const QString binding = KeyBinding(component->AccessibleKeys());
            return binding.isEmpty() ? QStringList() : QStringList{binding};
        }
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    const AccessibleComponent* Component() const {
        return dynamic_cast<const AccessibleComponent*>(widget());
    }
    AccessibleComponent* MutableComponent() { return dynamic_cast<AccessibleComponent*>(widget()); }
};

// A game window: its role, and only the children that are not decoration.
class WindowInterface : public QAccessibleWidget {
public:
    explicit WindowInterface(QWidget* window)
        : QAccessibleWidget(
              window, static_cast<QAccessible::Role>(window->property(kWindowRole).toInt())) {}

    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = Children();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || !child->object() || !child->object()->isWidgetType()) return -1;
        return static_cast<int>(Children().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    // The status bar through which the window speaks comes last, as a status bar lies.
    QList<QWidget*> Children() const {
        QList<QWidget*> children;
        QWidget* speechLine = nullptr;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child == nullptr || child->isWindow() || child->property(kDecoration).toBool())
                continue;
            if (child->objectName() == QLatin1String(kSpeechLine))
                speechLine = child;
            else
                children.append(child);
        }
        if (speechLine != nullptr) children.append(speechLine);
        return children;
    }
};

QAccessibleInterface* Describe(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    if (dynamic_cast<AccessibleComponent*>(widget) != nullptr)
        return new ComponentInterface(widget);
    if (widget->isWindow() && widget->property(kWindowRole).isValid())
        return new WindowInterface(widget);
    return nullptr;
}

void InstallFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(&Describe);
        return true;
    }();
    (void)installed;
}

// The notification: a component of no size that draws nothing and takes no click, so the
// picture stays as it is; it shows anew with every announcement.
class Announcement : public QWidget, public AccessibleComponent {
public:
    explicit Announcement(QWidget& line) : QWidget(&line) {
        setObjectName(kAnnouncer);
        setGeometry(0, 0, 1, 1);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    QAccessible::Role AccessibleRole() const override { return QAccessible::Notification; }
    QString AccessibleValue() const override { return {}; }
    bool AccessibleDisabled() const override { return false; }
};

// The notification lies in a status bar of no size. Orca speaks a notification with its role's
// name before it ("notification Печалба 80"), about a second of speech every time, except one
// in a status bar, which it speaks as its words alone.
class SpeechLine : public QWidget, public AccessibleComponent {
public:
    explicit SpeechLine(QWidget& window) : QWidget(&window) {
        setObjectName(kSpeechLine);
        setGeometry(0, 0, 1, 1);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        new Announcement(*this);
    }
    QAccessible::Role AccessibleRole() const override { return QAccessible::StatusBar; }
    QString AccessibleValue() const override { return {}; }
    bool AccessibleDisabled() const override { return false; }
};

// Only the main window has a speech line; the windows it opens speak through it. Orca speaks
// whatever shows in a dialog after the dialog's name and role ("Бонус dialog. Бутилка 3: X2."),
// most of a second more every time, and a dialog's own notification, shown again with the
// dialog when it reopened, was spoken as news.
const QWidget& MainWindowOf(const QWidget& window) {
    const QWidget* main = &window;
    while (main->parentWidget() != nullptr) main = main->parentWidget();
    return *main;
}

Announcement* AnnouncementOf(const QWidget& window) {
    const auto* line =
        MainWindowOf(window).findChild<SpeechLine*>(kSpeechLine, Qt::FindDirectChildrenOnly);
    return line != nullptr ? line->findChild<Announcement*>(kAnnouncer, Qt::FindDirectChildrenOnly)
                           : nullptr;
}

}  // namespace

AccessibleComponent::AccessibleComponent() { InstallFactory(); }

QString NameWithValue(const QString& name, const QString& value) {
    if (value.isEmpty()) return name;
    if (name.isEmpty()) return value;
    return name + ' ' + value;
}

void DescribeWindow(QWidget& window, QAccessible::Role role) {
    InstallFactory();
    window.setProperty(kWindowRole, static_cast<int>(role));
    if (window.parentWidget() == nullptr && AnnouncementOf(window) == nullptr)
        new SpeechLine(window);
}

void ConnectToScreenReaders() {
    // Asking whether a screen reader listens makes Qt's window system open its bridge.
    QAccessible::isActive();
}

void HideFromScreenReaders(QWidget& component) { component.setProperty(kDecoration, true); }

void Announce(QWidget& window, const QString& text) {
    Announcement* announcement = AnnouncementOf(window);
    if (announcement == nullptr) return;
    // Shown again, so a screen reader presents it afresh even when the text repeats.
    announcement->hide();
    announcement->setAccessibleName(text);
    announcement->show();
}

QString LastAnnouncement(const QWidget& window) {
    const Announcement* announcement = AnnouncementOf(window);
    return announcement != nullptr ? announcement->accessibleName() : QString();
}

// Qt names keys in English ("Space", "PgDown"), which a Bulgarian voice spells out or reads
// badly; the keys the game uses are named in Bulgarian, Enter as Bulgarian writes it.
QString SpokenKeyName(int key) {
    switch (key) {
        case Qt::Key_Space:
            return "интервал";
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return "Ентър";
        case Qt::Key_Escape:
            return "Ескейп";
        case Qt::Key_PageDown:
            return "Пейдж Даун";
        case Qt::Key_PageUp:
            return "Пейдж Ъп";
        case Qt::Key_Up:
            return "стрелка нагоре";
        case Qt::Key_Down:
            return "стрелка надолу";
        case Qt::Key_Right:
            return "стрелка надясно";
        case Qt::Key_Left:
            return "стрелка наляво";
        default:
            return QKeySequence(key).toString(QKeySequence::NativeText);
    }
}

QStringList SpokenKeyNames(const QList<int>& keys) {
    QStringList names;
    for (int key : keys)
        if (const QString name = SpokenKeyName(key); !names.contains(name)) names << name;
    return names;
}

// Qt's bridge joins the bindings with ';' into the one string of the accessibility bus, which
// screen readers split into a mnemonic, a shortcut and an accelerator. Orca speaks the
// accelerator (the last field) and at most the mnemonic's last letter: so every key goes into
// the accelerator, after two empty fields ("Space;Return;Enter" was read as the mnemonic "e").
QString KeyBinding(const QStringList& keys) {
    if (keys.isEmpty()) return QString();
    return ";;" + keys.join(", ");
}

}  // namespace zebrovanta
