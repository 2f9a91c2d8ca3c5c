// TOperatorStrip: a small column of operator buttons (+ - × ÷ ^) that its
// owner places beside whatever the operator is for. A click chooses an
// operator and the button stays down until the owner clears the choice.
// The buttons take no focus, so the keys stay where they were; each is
// named for screen readers by the sign it shows.
#pragma once

#include <QString>
#include <QWidget>

class QButtonGroup;
class QPushButton;

class TOperatorStrip : public QWidget {
    Q_OBJECT

public:
    // The operators, as ASCII signs, in the order they are shown.
    explicit TOperatorStrip(const QString &operators = QStringLiteral("+-*/^"),
                            QWidget *parent = nullptr);

    // Which operators are offered: the others are hidden and the strip
    // keeps its height for the ones left.
    void SetOffered(const QString &operators);
    // Shows `op` chosen (down), or no operator for a null character.
    void SetChosen(QChar op);
    QChar Chosen() const;
    // The button of `op`, or null.
    QPushButton *Button(QChar op) const;
    // The sign shown (and read) for an ASCII operator: × for *, ÷ for /.
    static QString SignOf(QChar op);

    QSize sizeHint() const override;

signals:
    void Choose(QChar op);

private:
    void Arrange();

    QString FOperators;
    QString FOffered;
    QButtonGroup *FGroup;
};
