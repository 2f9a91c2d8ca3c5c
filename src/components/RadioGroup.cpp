#include "components/RadioGroup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

TRadioGroup::TRadioGroup(QWidget *parent) : QGroupBox(parent) {
    FGroup = new QButtonGroup(this);
    FGroup->setExclusive(true);
    connect(FGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            UpdateTabStop();
            ButtonPicked(id);
        }
    });
}

void TRadioGroup::SetItems(const QStringList &items) {
    qDeleteAll(FButtons);
    FButtons.clear();
    FItems = items;
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        button->setObjectName(QStringLiteral("%1Item%2").arg(objectName()).arg(i));
        FGroup->addButton(button, i);
        FButtons.append(button);
        button->show();
    }
    if (FItemIndex >= items.size()) {
        FItemIndex = -1;
    }
    if (FItemIndex >= 0) {
        const QSignalBlocker block(FGroup);
        FButtons[FItemIndex]->setChecked(true);
    }
    UpdateTabStop();
    ArrangeButtons();
}

void TRadioGroup::SetColumns(int columns) {
    FColumns = std::clamp(columns, 1, 16);
    ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int index) {
    if (index < -1 || index >= FButtons.size()) {
        index = -1;
    }
    FItemIndex = index;
    const QSignalBlocker block(FGroup);
    if (index < 0) {
        FGroup->setExclusive(false);
        for (QRadioButton *button : FButtons) {
            button->setChecked(false);
        }
        FGroup->setExclusive(true);
    } else {
        FButtons[index]->setChecked(true);
    }
    UpdateTabStop();
}

void TRadioGroup::UpdateTabStop() {
    // Tab enters the group at its chosen item (the first when none is
    // chosen), so the keyboard lands on the setting in force; the arrow keys
    // move between the items. Left alone, Qt would enter at whichever item
    // last had the focus, at first the slowest speed.
    const QAbstractButton *stop = FGroup->checkedButton();
    if (!stop && !FButtons.isEmpty()) {
        stop = FButtons.front();
    }
    for (QRadioButton *button : FButtons) {
        const Qt::FocusPolicy policy = button->focusPolicy();
        button->setFocusPolicy(button == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

QRadioButton *TRadioGroup::Button(int index) const {
    return index >= 0 && index < FButtons.size() ? FButtons[index] : nullptr;
}

void TRadioGroup::ButtonPicked(int index) {
    if (index == FItemIndex) {
        return;
    }
    FItemIndex = index;
    emit Click();
}

// A button's size hint changed (a new look, say): the rows follow it.
bool TRadioGroup::event(QEvent *event) {
    if (event->type() == QEvent::LayoutRequest) {
        ArrangeButtons();
    }
    return QGroupBox::event(event);
}

void TRadioGroup::resizeEvent(QResizeEvent *event) {
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void TRadioGroup::ArrangeButtons() {
    if (FButtons.isEmpty()) {
        return;
    }
    // Items fill the columns top to bottom, the columns share the width
    // equally and the rows share the height inside the frame.
    const QRect area = contentsRect().adjusted(8, 0, -2, 0);
    const int count = FButtons.size();
    const int columns = std::min(FColumns, count);
    const int rows = (count + columns - 1) / columns;
    const int columnWidth = area.width() / columns;
    const int rowHeight = area.height() / rows;
    for (int i = 0; i < count; ++i) {
        const int column = i / rows;
        const int row = i % rows;
        QRadioButton *button = FButtons[i];
        const int h = std::min(button->sizeHint().height(), std::max(rowHeight, 1));
        const int top = area.top() + row * rowHeight + (rowHeight - h) / 2;
        button->setGeometry(area.left() + column * columnWidth, top, columnWidth, h);
    }
}
