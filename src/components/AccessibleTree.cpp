/*
 * Shapes what assistive technology sees of the application: its top-level windows, containers
 * whose children follow reading order, and item views read line by line. Callers mark widgets with
 * dynamic properties, and Factory, installed once, picks an interface by those marks when Qt asks
 * for one. Qt caches the interface it gets, so the reading-order and read-as-lines marks must be
 * set before a widget is first queried. The interfaces hold no copy of the children or the text
 * but work them out on each call. Announcements take a separate path, through a replaceable sink.
 */
#include "components/AccessibleTree.h"

#include <QAbstractItemView>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

constexpr char kReadingOrderRole[] = "zumekoReadingOrderRole";
constexpr char kHiddenProperty[] = "zumekoAccessibleHidden";
constexpr char kReadAsLinesProperty[] = "zumekoReadAsLines";

// The children in reading order, machinery left out.
QList<QWidget *> ReadingOrder(const QWidget *container) {
    QList<QWidget *> children;
    for (QObject *object : container->children()) {
        auto *w = qobject_cast<QWidget *>(object);
        // Windows and menus can be QObject children of a container without being laid out inside
        // it, so their positions would mean nothing in the sort below. A child that is merely not
        // visible is still listed.
        if (!w || w->isWindow() || qobject_cast<QMenu *>(w) || AccessibleHidden(w)) {
            continue;
        }
        children.append(w);
    }
    std::stable_sort(children.begin(), children.end(), [](const QWidget *a, const QWidget *b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    QList<QWidget *> ordered;
    // Groups children into rows, since neighbours on one line seldom share the exact same y. A
    // child joins the row when its top lies above the middle of the row's first child: with a
    // first child at y 10 and height 40 the middle is 30, so a child at y 18 joins and one at y 30
    // starts the next row. Each row is then ordered by x. The first child is always taken, so the
    // loop advances even when its height is 0.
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

// A container whose children are numbered by ReadingOrder. The order is computed anew on every
// call, so it follows moved, added and hidden widgets, and an index holds only until the layout
// changes.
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
        // An interface without a widget behind it casts to null, which the list never contains, so
        // the answer is -1.
        return int(ReadingOrder(widget()).indexOf(qobject_cast<QWidget *>(child->object())));
    }
};

// Answers 0 for a null view or one without a model. RowIndex has no such check, so callers must
// first know that the row exists.
int Rows(const QAbstractItemView *view) {
    return view && view->model() ? view->model()->rowCount(view->rootIndex()) : 0;
}

QModelIndex RowIndex(const QAbstractItemView *view, int row) {
    return view->model()->index(row, 0, view->rootIndex());
}

// One line of a view read as lines.
class TLineAccessible : public QAccessibleInterface {
public:
    TLineAccessible(QAbstractItemView *view, int row) : FView(view), FRow(row) {}

    // Fails once the view is gone or has fewer rows. The methods that touch the model ask this
    // first, because a client may hold on to a line after its row was removed.
    bool isValid() const override { return FView && FRow < Rows(FView); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return FView ? FView->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override {
        return FView ? QAccessible::queryAccessibleInterface(FView.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid()
                   ? RowIndex(FView, FRow).data(Qt::DisplayRole).toString()
                   : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override {
        if (!isValid()) {
            return QRect();
        }
        // visualRect answers in viewport coordinates, so the viewport, not the view with its
        // frame, maps them to the screen.
        const QRect r = FView->visualRect(RowIndex(FView, FRow));
        return QRect(FView->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.readOnly = true;
        // A line scrolled out of the viewport stays valid and keeps its text; it is only reported
        // as invisible and offscreen.
        if (!FView->isVisible() ||
            !FView->viewport()->rect().intersects(FView->visualRect(RowIndex(FView, FRow)))) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

private:
    // The pointer turns null by itself when the view is destroyed. The row is a plain number, not
    // a persistent index: after an insertion above it, this line reads whatever item now stands at
    // that row.
    QPointer<QAbstractItemView> FView;
    int FRow;
};

// Shows one view in two ways: as a list with a child per row, and as a single read-only text for
// clients that follow text. Both read the model directly, so they agree on the content.
class TLinesAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TLinesAccessible(QAbstractItemView *view)
        : QAccessibleWidget(view, QAccessible::List) {}
    ~TLinesAccessible() override {
        // The lines have no QObject whose end would remove them from Qt's cache, so they are
        // released here by id.
        for (QAccessible::Id id : std::as_const(FLines)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            // Clients find the text interface through this call. The cast matters because the
            // result is a void pointer and the second base lies at another address than this
            // object.
            return static_cast<QAccessibleTextInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return Rows(View()); }

    QAccessibleInterface *child(int index) const override {
        if (index < 0 || index >= Rows(View())) {
            return nullptr;
        }
        // Lines are made on demand but without gaps, so that FLines[i] is always row i: asking for
        // row 4 when two exist registers rows 2, 3 and 4. The list does not shrink with the model;
        // the surplus lines turn invalid and serve again if the rows come back.
        while (FLines.size() <= index) {
            FLines.append(QAccessible::registerAccessibleInterface(
                new TLineAccessible(View(), int(FLines.size()))));
        }
        return QAccessible::accessibleInterface(FLines[index]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override {
        const int rows = Rows(View());
        // Searching the lines made so far is enough, as a line that child has not yet made cannot
        // be passed in. Lines past the present row count are not found.
        for (int i = 0; i < FLines.size() && i < rows; ++i) {
            if (QAccessible::accessibleInterface(FLines[i]) == child) {
                return i;
            }
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override {
        const QModelIndex at = View()->indexAt(View()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() ? child(at.row()) : nullptr;
    }

    // Needed because the text(int, int) below would otherwise hide the inherited overload of the
    // same name.
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }

    // The text interface: the lines, each ended by a line break.
    QString text(int startOffset, int endOffset) const override {
        // mid() takes a negative length to mean everything to the end, so a reversed range is
        // clamped to 0 and yields an empty string.
        return AllText().mid(startOffset, std::max(0, endOffset - startOffset));
    }
    int characterCount() const override { return int(AllText().size()); }
    void selection(int, int *startOffset, int *endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Reports the whole text as one run without attributes.
    QString attributes(int, int *startOffset, int *endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    QAbstractItemView *View() const { return static_cast<QAbstractItemView *>(widget()); }

    // Rows "a" and "bc" give "a\nbc\n", 5 characters, of which offsets 2 to 5 are the second line.
    // Offsets passed to the text interface count these line breaks too.
    QString AllText() const {
        QString all;
        for (int row = 0; row < Rows(View()); ++row) {
            all += RowIndex(View(), row).data(Qt::DisplayRole).toString() + QLatin1Char('\n');
        }
        return all;
    }

    mutable QList<QAccessible::Id> FLines;
};

// The top-level windows as Qt lists them, and the pop-ups open now, which
// Qt leaves out: an open menu is found from the application down.
QObjectList TopLevels() {
    QObjectList list;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        // A closed menu can leave its hidden pop-up window behind, so only visible pop-ups count.
        if (window->type() == Qt::Desktop ||
            (window->type() == Qt::Popup && !window->isVisible())) {
            continue;
        }
        // The root's object is listed rather than the window, because child queries it and
        // indexOfChild compares against it.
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
        // An open pop-up receives the keys while the window beneath it may still be the focus
        // window, so it is asked first.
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

// Goes by the object and its marks, not by the class name. The order decides for a view that
// carries both marks: it is read as lines. Null leaves the object to the other factories.
QAccessibleInterface *Factory(const QString & /*className*/, QObject *object) {
    if (object && object == QCoreApplication::instance()) {
        return new TApplicationAccessible(object);
    }
    if (auto *view = qobject_cast<QAbstractItemView *>(object);
        view && view->property(kReadAsLinesProperty).toBool()) {
        return new TLinesAccessible(view);
    }
    auto *w = qobject_cast<QWidget *>(object);
    if (w) {
        const QVariant role = w->property(kReadingOrderRole);
        // An unset property gives an invalid QVariant, which toInt() alone would turn into 0, as
        // if a role had been set.
        if (role.isValid()) {
            return new TReadingOrderAccessible(w, QAccessible::Role(role.toInt()));
        }
    }
    return nullptr;
}

}  // namespace

// The static's initializer runs once, so repeated calls do not install the factory again.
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

void SetReadAsLines(QAbstractItemView *view) {
    view->setProperty(kReadAsLinesProperty, true);
}

// ReadingOrder reads this mark on each walk, so it can be switched at any time; no event is sent
// from here to tell clients of the change.
void SetAccessibleHidden(QWidget *widget, bool hidden) {
    widget->setProperty(kHiddenProperty, hidden);
}

bool AccessibleHidden(const QWidget *widget) {
    return widget->property(kHiddenProperty).toBool();
}

namespace {

// Sends the line as text inserted at position and, from Qt 6.8 on, also as an announcement. The
// position must be an offset in the text that the widget's text interface reports.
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
    // An empty sink restores the default, so Sink() always holds something callable and
    // AnnounceAppended need not check. The former sink is returned so that the caller can put it
    // back.
    Sink() = sink ? std::move(sink) : AnnouncementSink(ToScreenReaders);
    return previous;
}
