// Pictures of the Progress page for a person to look at: a learner with 60
// days of history, the page standing where My letters shows it (above the
// window's row of buttons, drawn here as a plain strip), at each
// zoom asked for and in Czech, English and Slovak, the last 30 days shown;
// and the page with nobody chosen, at the first zoom.
// tools/progress_screenshots.sh runs it. With --show it shows the English
// page at 100 % until it is closed, the focus on its first control, for the
// screen reader test (tests/e2e/progress_reader_e2e.sh).
//   korvanta_progress_shots OUTDIR [--while-shown] [ZOOM...]
//   korvanta_progress_shots --show

#include "app/ProgressPage.h"
#include "progress/LocalDays.h"
#include "support/ProgressHistory.h"
#include "ui/ProgressLayout.h"
#include "ui/Twips.h"
#include "ui/Zoom.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdio>

namespace
{

// My letters' size, and its row of buttons.
constexpr int kWindowWidth = 11280;
constexpr int kWindowHeight = 7560;
constexpr int kButtonsTop = 6840;
constexpr int kButtons = 450;

QLabel* strip(QWidget* window, const QString& text, int top, int height)
{
    auto* label = new QLabel(text, window);
    label->setGeometry(twipsRect(0, top, kWindowWidth, height));
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, QColor(0xA0, 0xA0, 0xA0));
    label->setPalette(colours);
    return label;
}

const char* codeOf(engine::Language language)
{
    switch (language) {
    case engine::Language::Czech:
        return "cs";
    case engine::Language::Slovak:
        return "sk";
    case engine::Language::English:
        break;
    }
    return "en";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fputs("usage: korvanta_progress_shots OUTDIR [--while-shown] [ZOOM...]\n"
                   "       korvanta_progress_shots --show\n",
                   stderr);
        return 2;
    }
    const bool showOnly = args[1] == QLatin1String("--show");
    const QDir out(showOnly ? QString() : args[1]);
    if (!showOnly)
        QDir().mkpath(out.path());
    QList<qreal> zooms;
    // --while-shown zooms the window after it shows, as a change of zoom
    // while it is open would.
    bool whileShown = false;
    for (qsizetype i = 2; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--while-shown"))
            whileShown = true;
        else
            zooms << args[i].toDouble();
    }
    if (zooms.isEmpty())
        zooms = {1.0, 2.0};
    // The learner's page at each zoom, then the page with nobody chosen.
    std::vector<std::pair<qreal, bool>> shots;
    for (const qreal zoom : zooms)
        shots.emplace_back(zoom, false);
    shots.emplace_back(zooms.front(), true);

    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("progress.sqlite"));
    const engine::DayNumber today = progress::localToday();
    const progress::LearnerId learner =
        history::writeHistory(path, QStringLiteral("Šárka Nováková"), 60, today);
    if (learner == 0) {
        std::fputs("cannot write the history\n", stderr);
        return 1;
    }
    progress::ProgressStore store(path);

    if (showOnly) {
        QDialog window;
        window.setWindowTitle(QStringLiteral("Progress"));
        window.setFixedSize(px(kWindowWidth), px(kWindowHeight));
        auto* page = new ProgressPage(&window);
        page->move(0, px(progresslayout::kPageTop));
        page->showLearner(store, learner, engine::Language::English);
        window.show();
        page->findChild<QWidget*>(QStringLiteral("daysShownChoice"))->setFocus();
        std::printf("%s\n", qPrintable(page->summary()));
        std::fflush(stdout);
        return QApplication::exec();
    }

    for (const engine::Language language :
         {engine::Language::Czech, engine::Language::English, engine::Language::Slovak}) {
        for (const auto& [zoom, nobody] : shots) {
            QDialog window;
            window.setFixedSize(px(kWindowWidth), px(kWindowHeight));
            strip(&window, QStringLiteral("My letters | Close"), kButtonsTop, kButtons);
            auto* page = new ProgressPage(&window);
            page->move(0, px(progresslayout::kPageTop));
            page->showLearner(store, nobody ? std::nullopt : std::optional(learner), language);
            // As My letters does: the 1x layout noted before the first show,
            // then the zoom of the moment, and the zoom changed while it
            // shows when asked for.
            LayoutZoom::of(&window);
            LayoutZoom::of(&window).applyToWindow(whileShown ? 1 : zoom);
            window.show();
            QApplication::processEvents();
            if (whileShown) {
                LayoutZoom::of(&window).applyToWindow(zoom);
                QApplication::processEvents();
            }
            const QString name = QStringLiteral("progress-%1%2-%3.png")
                                     .arg(nobody ? QStringLiteral("nobody-") : QString(),
                                          QString::fromLatin1(codeOf(language)))
                                     .arg(qRound(zoom * 100));
            if (!window.grab().save(out.filePath(name))) {
                std::fprintf(stderr, "cannot save %s\n", qPrintable(out.filePath(name)));
                return 1;
            }
            std::printf("%s\n", qPrintable(out.filePath(name)));
        }
    }
    return 0;
}
