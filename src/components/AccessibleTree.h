// What screen readers find beyond Qt's own tree: containers that report
// their children in reading order and leave machinery out, an application
// whose children include the pop-up menus open now, and lines announced as
// they are added to a list.
#pragma once

#include <QAccessible>
#include <QString>
#include <functional>

class QAbstractItemView;
class QWidget;

// Installs the interfaces below; more calls do nothing. Call it before
// anything asks for the application's interface (it is kept once made).
void InstallAccessibleTree();

// `container` reports its children with `role` in reading order: rows from
// top to bottom, where a child starting above the middle of a row's first
// child joins that row, each row left to right. Children marked hidden are
// left out. Call it before the container is first asked for.
void SetReadingOrder(QWidget *container, QAccessible::Role role);

// Marks `widget` as machinery no screen reader should find: a reading-order
// container leaves it out of its children.
void SetAccessibleHidden(QWidget *widget, bool hidden = true);
bool AccessibleHidden(const QWidget *widget);

// `view` is read as the lines of text it shows: each row a list item, and
// the view's text all its lines, each ended by a line break, so that lines
// added to it can be announced. Call it before the view is first asked for.
void SetReadAsLines(QAbstractItemView *view);

// Tells screen readers that `line` was added to the text `widget` shows,
// starting at character `position`: a text insertion event (and, where Qt
// has it, an announcement), delivered while an assistive technology
// listens.
void AnnounceAppended(QWidget *widget, int position, const QString &line);

// Where announcements go; the default hands them to Qt's accessibility.
// Tests put a recorder here (Qt drops events while no screen reader
// listens). An empty sink restores the default. Returns the sink in place.
using AnnouncementSink = std::function<void(QWidget *widget, int position, const QString &line)>;
AnnouncementSink SetAnnouncementSink(AnnouncementSink sink);
