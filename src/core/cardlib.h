// The card picture library: numbered bitmap resources (RT_BITMAP) of a Windows PE file, PE32 or
// PE32+. The reader checks every offset, size, count and address it takes from the file before
// use; the writer makes a resource-only DLL that Windows and this reader both accept.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/dib.h"

namespace zumeko {

// What went wrong with a library, as a value: its kind and figures (the offset where a damaged
// file stops making sense, the number of a picture), which the windows word for the player.
// what() is a one-line English diagnostic for developers, e.g. "not a resource file (no MZ
// signature)", "damaged at 0x1F8: ...", "no such picture 70".
class CardLibError : public std::runtime_error {
public:
    enum class Kind {
        NotFound,         // no file at that path
        CannotOpen,       // not a regular file, unreadable or far too large
        NotResourceFile,  // some other kind of file, or a module without bitmaps
        Damaged,          // a PE file whose structures do not hold together
        NoSuchPicture,    // the library lacks the number asked for
        BadPicture,       // the resource is there but its bitmap cannot be decoded
    };

    // CannotOpen: what stands in the library's place, or why it cannot be read.
    enum class OpenProblem { None, Folder, Pipe, Device, Socket, TooLarge, Permission, Other };

    CardLibError(Kind kind, const std::string &message, std::string detail = {},
                 std::uint64_t offset = 0, int number = 0, OpenProblem problem = OpenProblem::None,
                 std::error_code systemError = {})
        : std::runtime_error(message),
          FKind(kind),
          FDetail(detail.empty() ? message : std::move(detail)),
          FOffset(offset),
          FNumber(number),
          FProblem(problem),
          FSystemError(systemError) {}
    Kind kind() const { return FKind; }
    OpenProblem openProblem() const { return FProblem; }
    // The diagnostic without the words that only name the kind ("the file is empty" where
    // what() says "not a resource file (the file is empty)").
    const std::string &detail() const { return FDetail; }
    // Damaged: the byte offset in the file where it goes wrong; CannotOpen, TooLarge: the
    // file's size; 0 otherwise.
    std::uint64_t offset() const { return FOffset; }
    // NoSuchPicture and BadPicture: the picture's number; 0 for the other kinds.
    int number() const { return FNumber; }
    // CannotOpen: the system's error (errno) when it would not open or read
    // the file; none otherwise.
    std::error_code systemError() const { return FSystemError; }

private:
    Kind FKind;
    std::string FDetail;
    std::uint64_t FOffset;
    int FNumber;
    OpenProblem FProblem;
    std::error_code FSystemError;
};

// A real card library is a few hundred kilobytes; a file far beyond that is not one, and is
// not read into memory.
inline constexpr std::uint64_t kMaxCardLibBytes = 64u << 20;

class CardLibrary {
public:
    // Indexes the library in a file, reading only its headers and directories; the file stays
    // open and each picture is read when it is asked for. Throws CardLibError (NotFound,
    // CannotOpen, NotResourceFile, Damaged).
    static CardLibrary Open(const std::string &path);
    // Indexes a library held in memory; throws as Open does.
    static CardLibrary Parse(std::vector<std::uint8_t> bytes);

    bool Has(int number) const;
    // Every bitmap number in the library, in ascending order.
    std::vector<int> Numbers() const;
    // The packed DIB of a picture, as stored; throws CardLibError NoSuchPicture, or Damaged
    // when the file no longer holds it (cut short since it was opened).
    std::vector<std::uint8_t> Bitmap(int number) const;
    // The decoded picture; throws CardLibError NoSuchPicture, BadPicture or Damaged.
    Pixmap Picture(int number) const;

private:
    struct Entry {
        int number;
        std::size_t offset;
        std::size_t size;
    };
    class Store;  // the bytes in memory, or the open file

    const Entry &Find(int number) const;  // throws NoSuchPicture

    std::shared_ptr<const Store> FStore;
    std::vector<Entry> FEntries;  // sorted by number, no duplicates
};

enum class PeFormat { Pe32, Pe32Plus };

// A resource-only DLL holding each DIB as the bitmap resource of its number (1 to 65535, no
// number twice, each DIB non-empty); throws std::invalid_argument otherwise.
std::vector<std::uint8_t> WriteCardLibrary(
    const std::vector<std::pair<int, std::vector<std::uint8_t>>> &bitmaps,
    PeFormat format = PeFormat::Pe32);

}  // namespace zumeko
