// Placeholder, replaced by the real unit.
#pragma once
#include <QWidget>
class TForm : public QWidget {
public:
    using QWidget::QWidget;
};
