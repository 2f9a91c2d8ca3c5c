// TRadioGroup: a framed group of radio buttons laid out in columns, one item
// chosen at a time (ItemIndex, -1 for none). Click fires when the user picks
// a different item, never when ItemIndex is set from code. The group is one
// tab stop, entered at the chosen item; the arrow keys pick another.
#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    void SetItems(const QStringList &items);
    QStringList Items() const { return FItems; }
    void SetColumns(int columns);
    int Columns() const { return FColumns; }

    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int index);

    // The radio button of item `index`, for tests and the skin engine.
    QRadioButton *Button(int index) const;

signals:
    void Click();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ArrangeButtons();
    void ButtonPicked(int index);
    void UpdateTabStop();

    QStringList FItems;
    QList<QRadioButton *> FButtons;
    QButtonGroup *FGroup = nullptr;
    int FColumns = 1;
    int FItemIndex = -1;
};
