// TValueChip: a value written on a small rounded label that lies over
// another control (a number over a picture). It follows its text's size
// around a fixed centre, lets the mouse through to what lies beneath, and
// is read by screen readers as its text, or the name its owner gives it.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

class TValueChip : public QWidget {
    Q_OBJECT

public:
    explicit TValueChip(QWidget *parent = nullptr);

    void SetText(const QString &text);
    QString Text() const { return FText; }
    // The point of the parent the chip is centred on.
    void SetCentre(const QPoint &centre);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Place();

    QString FText;
    QPoint FCentre;
};
