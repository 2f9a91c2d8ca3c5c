// TBarChart: a small bar chart drawn with the widget's palette, so that a
// window can dress it in its skin's colours: Base for the ground, Mid for
// its frame, Highlight for the bars and Text for the captions. A bar may
// have a filled part (say, rounds solved out of rounds played); the rest of
// it is drawn in a light tint of Highlight. Screen readers get the chart
// through its accessible name and description, which its owner sets.
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

class TBarChart : public QWidget {
    Q_OBJECT

public:
    struct Bar {
        double value = 0;  // the bar's height, in the chart's own unit
        double part = -1;  // the filled part of it; below 0: all of it
        QString caption;   // drawn under the bar; may be empty
        friend bool operator==(const Bar &, const Bar &) = default;
    };

    explicit TBarChart(QWidget *parent = nullptr);

    // The bars, left to right; at most one bar a pixel column is drawn
    // side by side, so a wide set is squeezed, never cut.
    void SetBars(QList<Bar> bars);
    const QList<Bar> &Bars() const { return FBars; }
    // The font the bars' captions are drawn in: the chart's own, made smaller
    // where that is what lets every caption fit its bar's share of the width.
    QFont CaptionFont() const;

    // Written at the top left: what the top of the chart stands for.
    void SetScaleText(const QString &text);
    QString ScaleText() const { return FScaleText; }

    // Written in the middle when there are no bars, or all are 0.
    void SetEmptyText(const QString &text);
    QString EmptyText() const { return FEmptyText; }

    // The value the full height stands for: the tallest bar, at least 1.
    double Top() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Bar> FBars;
    QString FScaleText;
    QString FEmptyText;
};
