// The yardstick of bench/window_bench: the least a Qt 6 Widgets program must
// do to show a window of the trainer's size and to sound a key. It is built
// with the program's flags, so what the trainer costs beyond it is its own.
//
// A key press plays Files/A.wav from the working directory, synchronously on
// the interface thread, as the trainer plays a letter: the file is decoded by
// libsndfile and written to ALSA's default device, opened for this play only.
// The window paints nothing of its own.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <alsa/asoundlib.h>
#include <sndfile.h>

#include <vector>

namespace
{

constexpr int kWidth = 788; // the trainer's main window, 11820 x 8325 twips
constexpr int kHeight = 555;
constexpr unsigned kLatencyMicroseconds = 100'000;

void playRecording(const char* path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path, SFM_READ, &info);
    if (!file)
        return;
    std::vector<short> samples(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t frames = sf_readf_short(file, samples.data(), info.frames);
    sf_close(file);

    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0)
        return;
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED,
                           static_cast<unsigned>(info.channels),
                           static_cast<unsigned>(info.samplerate), 1, kLatencyMicroseconds) == 0 &&
        snd_pcm_writei(pcm, samples.data(), static_cast<snd_pcm_uframes_t>(frames)) >= 0)
        snd_pcm_drain(pcm);
    snd_pcm_close(pcm);
}

class BareWindow : public QWidget
{
protected:
    void keyPressEvent(QKeyEvent*) override { playRecording("Files/A.wav"); }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.setFixedSize(kWidth, kHeight);
    window.show();
    return app.exec();
}
