// TImage: a picture control. With AutoSize it takes the size of each picture
// put into it; with Stretch it scales the picture to its own size; with
// neither it draws the picture at its own size from the top-left corner.
// Screen readers see it as a graphic with the accessible name and
// description its owner gives it (once TApplication installed Accessible).
#pragma once

#include <QImage>
#include <QWidget>

class QAccessibleInterface;

class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);

    void SetPicture(const QImage &picture);
    QImage Picture() const { return FPicture; }

    void SetAutoSize(bool on);
    bool AutoSize() const { return FAutoSize; }
    void SetStretch(bool on);
    bool Stretch() const { return FStretch; }

    // The screen reader's view of a picture (a QAccessible factory).
    static QAccessibleInterface *Accessible(const QString &className, QObject *object);

signals:
    void PictureChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage FPicture;
    bool FAutoSize = false;
    bool FStretch = false;
};
