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
    // The picture as the painter blends it straight onto the window: premultiplied.
    // Another format (a DIB's plain ARGB) would be converted span by span at
    // every paint, and a picture of a hundred rows or more is then handed out to
    // a pool of threads started for the purpose.
    QImage FShown;
    bool FAutoSize = false;
    bool FStretch = false;
};
