#include "shell/CaptionFace.h"

#include <QFile>

#include "components/skin/SkinTitleBar.h"

// Resources of a static library are registered by hand, at global scope.
static void InitFonts() {
    Q_INIT_RESOURCE(fonts);
}

namespace {

// The face and the list of the characters it was cut to.
TSkinTitleBar::TCaptionFace ReadCaptionFace() {
    InitFonts();
    QFile font(QStringLiteral(":/fonts/ZumekoCaption-Bold.otf"));
    QFile chars(QStringLiteral(":/fonts/ZumekoCaption-Bold.chars"));
    if (!font.open(QIODevice::ReadOnly) || !chars.open(QIODevice::ReadOnly)) {
        return {};
    }
    return {font.readAll(), QString::fromUtf8(chars.readAll())};
}

}  // namespace

void UseCaptionFace() {
    TSkinTitleBar::SetCaptionFace(ReadCaptionFace);
}
