/*
 * Builds a column of checkable buttons, one for each operator character, and tracks which is down
 * and which are shown. The buttons themselves hold the choice: each carries its character in the
 * "operator" property, which the lookups compare or read back. A click settles the choice through
 * SetChosen before Choose goes out, so a listener that asks Chosen gets the new operator.
 */
#include "components/OperatorStrip.h"

#include <QButtonGroup>
#include <QPushButton>

namespace {

constexpr int kButtonWidth = 26;
constexpr int kButtonHeight = 19;

}  // namespace

TOperatorStrip::TOperatorStrip(const QString &operators, QWidget *parent)
    : QWidget(parent), FOperators(operators), FOffered(operators), FGroup(new QButtonGroup(this)) {
    // An exclusive group would refuse to release its checked button, and SetChosen could not clear
    // the choice.
    FGroup->setExclusive(false);
    for (QChar op : FOperators) {
        auto *button = new QPushButton(SignOf(op), this);
        button->setObjectName(QStringLiteral("Operator") + QString::number(op.unicode()));
        button->setAccessibleName(SignOf(op));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        button->setProperty("operator", QString(op));
        FGroup->addButton(button);
    }
    // Clicking the button already down toggles it up; SetChosen presses it again. setChecked does
    // not raise buttonClicked, so this cannot loop.
    connect(FGroup, &QButtonGroup::buttonClicked, this, [this](QAbstractButton *button) {
        const QChar op = button->property("operator").toString().at(0);
        SetChosen(op);
        emit Choose(op);
    });
    Arrange();
}

QString TOperatorStrip::SignOf(QChar op) {
    switch (op.unicode()) {
        case u'*':
            return QStringLiteral("×");
        case u'/':
            return QStringLiteral("÷");
        default:
            return QString(op);
    }
}

void TOperatorStrip::SetOffered(const QString &operators) {
    FOffered = operators;
    if (!FOffered.contains(Chosen())) {
        SetChosen(QChar());
    }
    Arrange();
}

void TOperatorStrip::SetChosen(QChar op) {
    for (QAbstractButton *button : FGroup->buttons()) {
        button->setChecked(!op.isNull() && button->property("operator").toString() == QString(op));
    }
}

QChar TOperatorStrip::Chosen() const {
    for (QAbstractButton *button : FGroup->buttons()) {
        if (button->isChecked()) {
            return button->property("operator").toString().at(0);
        }
    }
    return QChar();
}

QPushButton *TOperatorStrip::Button(QChar op) const {
    for (QAbstractButton *button : FGroup->buttons()) {
        if (button->property("operator").toString() == QString(op)) {
            // The cast holds because the constructor puts only QPushButtons into the group.
            return static_cast<QPushButton *>(button);
        }
    }
    return nullptr;
}

QSize TOperatorStrip::sizeHint() const {
    return QSize(kButtonWidth, kButtonHeight * int(FOffered.size()));
}

void TOperatorStrip::Arrange() {
    int y = 0;
    for (QChar op : FOperators) {
        QPushButton *button = Button(op);
        const bool offered = FOffered.contains(op);
        button->setVisible(offered);
        if (offered) {
            button->setGeometry(0, y, kButtonWidth, kButtonHeight);
            y += kButtonHeight;
        }
    }
    resize(sizeHint());
}
