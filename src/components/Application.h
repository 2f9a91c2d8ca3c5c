// TApplication: the application object with its title and the default
// exception handling. Handlers run behind Guarded(), so an exception stops the
// handler that raised it, shows an error box captioned with the title, and
// never crosses Qt's event loop.
#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    // The program's name on the taskbar and the caption of error boxes;
    // "Zumeko" until set otherwise.
    static void SetTitle(const QString &title);
    static QString Title();

    // Shows the exception's message in an error box captioned with the title
    // (or hands it to the replaced reporter). Works with any QApplication.
    static void ShowException(const std::exception &error);

    // Where error messages go. The default opens a modal error box; tests
    // put a recorder here. Returns the reporter that was in place.
    using Reporter = std::function<void(const QString &caption, const QString &message)>;
    static Reporter SetReporter(Reporter reporter);

    // Wraps a handler so that any exception it raises is reported and goes
    // no further. The wrapper passes its arguments on when f takes them and
    // drops them otherwise (so f can ignore a signal's arguments).
    template <class F>
    static auto Guarded(F f) {
        return [f = std::move(f)](auto &&...args) mutable {
            try {
                if constexpr (std::is_invocable_v<F &, decltype(args)...>) {
                    f(std::forward<decltype(args)>(args)...);
                } else {
                    f();
                }
            } catch (const std::exception &error) {
                ShowException(error);
            } catch (...) {
                ShowException(std::runtime_error("未知错误"));
            }
        };
    }

    // The last line of defence for code not wired through Guarded.
    bool notify(QObject *receiver, QEvent *event) override;
};
