// The skin engine. TSkinData holds the one loaded skin and, the moment a skin
// loads, restyles every window bound to it through a TWinSkinForm
// (components/skin/WinSkinForm.h).
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <stdexcept>

#include "core/skinfile.h"

class TSkinStyle;

// A widget with this property set to true draws itself (a menu styled by
// TXPBarMenu, say); the engine leaves it as it is.
inline constexpr char kOwnerDrawProperty[] = "ownerDraw";
// The engine reads a component's tag from this integer property (0 if unset).
inline constexpr char kTagProperty[] = "Tag";

// A skin file that was not loaded; what() is the message for the player
// (UTF-8, in the player's language), and the skin in force stays.
class TSkinRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The pictures a skin's style sheet names are measured before anything
// decodes them: each at most kMaxSkinPictureSide pixels a side, and all of
// them, decoded at four bytes a pixel, at most kMaxSkinPicturesBytes. A
// small file can hold a picture that takes gigabytes once decoded.
inline constexpr int kMaxSkinPictureSide = 4096;
inline constexpr qint64 kMaxSkinPicturesBytes = qint64(64) << 20;

class TSkinData : public QObject {
    Q_OBJECT

public:
    explicit TSkinData(QObject *parent = nullptr);
    ~TSkinData() override;

    // Reads the skin file at `path`. No file there: nothing happens and
    // nothing is said. A file that cannot be reached or read (its folder
    // cannot be entered, say), an older or a damaged one: throws TSkinRefused
    // saying why, and the loaded skin stays (the windows hand the message to
    // TApplication::ReportSkinMessage). A valid skin: it replaces the loaded
    // one and every bound window is restyled before this returns.
    void SetSkinFile(const QString &path);
    QString SkinFile() const { return FSkinFile; }  // the path last set

    bool Loaded() const { return FSkin.has_value(); }
    const zumeko::Skin &Skin() const { return *FSkin; }  // only while Loaded()
    QString LoadedFile() const { return FLoadedFile; }
    // The style-sheet fragment with its pictures resolved in the skin's folder.
    QString StyleSheetFragment() const { return FFragment; }
    // Counts the skins loaded so far; windows compare it to see what is new.
    int Serial() const { return FSerial; }
    // The style that draws the loaded skin's buttons and entries (only
    // while Loaded()); the same one for every skin loaded.
    TSkinStyle *Style() const { return FStyle; }

signals:
    void SkinLoaded();

private:
    [[noreturn]] void Refuse(const QString &message);

    QString FSkinFile;
    QString FLoadedFile;
    QString FFragment;
    std::optional<zumeko::Skin> FSkin;
    TSkinStyle *FStyle = nullptr;
    int FSerial = 0;
};
