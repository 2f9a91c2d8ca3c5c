#include "components/AccessibleTree.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMenu>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

constexpr char kReadingOrderRole[] = "zumekoReadingOrderRole";
constexpr char kHiddenProperty[] = "zumekoAccessibleHidden";

// The children in reading order, machinery left out.
QList<QWidget *> ReadingOrder(const QWidget *container) {
    QList<QWidget *> children;
    for (QObject *object : container->children()) {
        auto *w = qobject_cast<QWidget *>(object);
        if (!w || w->isWindow() || qobject_cast<QMenu *>(w) || AccessibleHidden(w)) {
            continue;
        }
        children.append(w);
    }
    std::stable_sort(children.begin(), children.end(), [](const QWidget *a, const QWidget *b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    QList<QWidget *> ordered;
    for (qsizetype start = 0; start < children.size();) {
        const QRect first = children[start]->geometry();
        const int middle = first.top() + first.height() / 2;
        qsizetype end = start + 1;
        while (end < children.size() && children[end]->y() < middle) {
            ++end;
        }
        QList<QWidget *> row = children.mid(start, end - start);
        std::stable_sort(row.begin(), row.end(),
                         [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
        ordered += row;
        start = end;
    }
    return ordered;
}

class TReadingOrderAccessible : public QAccessibleWidget {
public:
    TReadingOrderAccessible(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    int childCount() const override { return int(ReadingOrder(widget()).size()); }

    QAccessibleInterface *child(int index) const override {
        const QList<QWidget *> children = ReadingOrder(widget());
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override {
        if (!child) {
            return -1;
        }
        return int(ReadingOrder(widget()).indexOf(qobject_cast<QWidget *>(child->object())));
    }
};

// The top-level windows as Qt lists them, and the pop-ups open now, which
// Qt leaves out: an open menu is found from the application down.
QObjectList TopLevels() {
    QObjectList list;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->type() == Qt::Desktop ||
            (window->type() == Qt::Popup && !window->isVisible())) {
            continue;
        }
        if (QAccessibleInterface *root = window->accessibleRoot(); root && root->object()) {
            list.append(root->object());
        }
    }
    return list;
}

class TApplicationAccessible : public QAccessibleObject {
public:
    explicit TApplicationAccessible(QObject *app) : QAccessibleObject(app) {}

    QWindow *window() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return nullptr; }
    int childCount() const override { return int(TopLevels().size()); }

    QAccessibleInterface *child(int index) const override {
        const QObjectList tops = TopLevels();
        return index >= 0 && index < tops.size()
                   ? QAccessible::queryAccessibleInterface(tops[index])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override {
        return child ? int(TopLevels().indexOf(child->object())) : -1;
    }

    QAccessibleInterface *focusChild() const override {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            return QAccessible::queryAccessibleInterface(popup);
        }
        if (QWindow *window = QGuiApplication::focusWindow()) {
            return window->accessibleRoot();
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return QGuiApplication::applicationName();
            case QAccessible::Description:
                return QGuiApplication::applicationFilePath();
            default:
                return QString();
        }
    }

    QAccessible::Role role() const override { return QAccessible::Application; }
    QAccessible::State state() const override { return {}; }
};

QAccessibleInterface *Factory(const QString & /*className*/, QObject *object) {
    if (object && object == QCoreApplication::instance()) {
        return new TApplicationAccessible(object);
    }
    auto *w = qobject_cast<QWidget *>(object);
    if (w) {
        const QVariant role = w->property(kReadingOrderRole);
        if (role.isValid()) {
            return new TReadingOrderAccessible(w, QAccessible::Role(role.toInt()));
        }
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleTree() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void SetReadingOrder(QWidget *container, QAccessible::Role role) {
    container->setProperty(kReadingOrderRole, int(role));
}

void SetAccessibleHidden(QWidget *widget, bool hidden) {
    widget->setProperty(kHiddenProperty, hidden);
}

bool AccessibleHidden(const QWidget *widget) {
    return widget->property(kHiddenProperty).toBool();
}

namespace {

void ToScreenReaders(QWidget *widget, int position, const QString &line) {
    QAccessibleTextInsertEvent inserted(widget, position, line);
    QAccessible::updateAccessibility(&inserted);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(widget, line);
    QAccessible::updateAccessibility(&announcement);
#endif
}

AnnouncementSink &Sink() {
    static AnnouncementSink sink = ToScreenReaders;
    return sink;
}

}  // namespace

void AnnounceAppended(QWidget *widget, int position, const QString &line) {
    Sink()(widget, position, line);
}

AnnouncementSink SetAnnouncementSink(AnnouncementSink sink) {
    AnnouncementSink previous = std::move(Sink());
    Sink() = sink ? std::move(sink) : AnnouncementSink(ToScreenReaders);
    return previous;
}
