#include "modes/SpellingLists.h"

#include "engine/Spelling.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

struct FoldedLetter {
    char16_t letter;
    const char16_t* spelled;
};

constexpr std::array<FoldedLetter, 16> kFoldedLetters{{
    {u'ł', u"l"},
    {u'Ł', u"L"},
    {u'ø', u"o"},
    {u'Ø', u"O"},
    {u'đ', u"d"},
    {u'Đ', u"D"},
    {u'ð', u"d"},
    {u'Ð', u"D"},
    {u'ß', u"ss"},
    {u'ẞ', u"SS"},
    {u'æ', u"ae"},
    {u'Æ', u"Ae"},
    {u'œ', u"oe"},
    {u'Œ', u"Oe"},
    {u'þ', u"th"},
    {u'Þ', u"Th"},
}};

// The dotless i has no capital of its own: "I" is already plain.
constexpr char16_t kDotlessI = u'ı';

bool isComment(QStringView line)
{
    return line.startsWith(u'#');
}

} // namespace

QString foldForSpelling(QStringView text)
{
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.isMark())
            continue;
        if (c.unicode() == kDotlessI) {
            folded += u'i';
            continue;
        }
        const auto* found = std::find_if(kFoldedLetters.begin(), kFoldedLetters.end(),
                                         [c](const FoldedLetter& f) { return f.letter == c; });
        if (found != kFoldedLetters.end())
            folded += QStringView(found->spelled);
        else
            folded += c;
    }
    return folded;
}

SpellingList loadSpellingList(const QByteArray& bytes)
{
    if (bytes.size() > SpellingList::kLargestFile)
        return {{}, SpellingList::Failure::TooLarge, 0};

    // The decoder skips a byte order mark at the start, and flags any byte
    // sequence that is not UTF-8, such as a Latin-2 or Windows-1250 file.
    // Stateless, since these bytes are the whole file: a character cut off
    // at its end is an error, not the start of more to come.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return {{}, SpellingList::Failure::NotUtf8, 0};

    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    SpellingList list;
    int itemCount = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString item = lines[i].trimmed().normalized(QString::NormalizationForm_C);
        if (item.isEmpty() || isComment(item))
            continue;
        if (++itemCount > SpellingList::kMostItems)
            return {{}, SpellingList::Failure::TooManyItems, 0};
        // Folding may lengthen an item ("ß" gives "ss"), and the slot row
        // shows the folded one.
        const QString folded = foldForSpelling(item);
        if (std::max(item.size(), folded.size()) > SpellingList::kLongestItem)
            return {{}, SpellingList::Failure::ItemTooLong, int(i) + 1};
        if (!engine::Spelling(folded.toStdString()).isEmpty())
            list.items << item;
    }
    if (list.items.isEmpty())
        return {{}, SpellingList::Failure::Empty, 0};
    return list;
}

SpellingList loadSpellingListFile(const QString& path)
{
    // Opened without blocking and checked before anything is read: opening
    // a FIFO for reading would otherwise wait for a writer, and a device
    // such as /dev/zero never ends.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {{}, SpellingList::Failure::Unreadable, 0};
    struct stat status {
    };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return {{}, SpellingList::Failure::Unreadable, 0};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {{}, SpellingList::Failure::Unreadable, 0};
    }
    // One byte more than the limit tells a file that passes it, whatever
    // size it had when it was checked.
    const QByteArray bytes = file.read(SpellingList::kLargestFile + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, SpellingList::Failure::Unreadable, 0};
    return loadSpellingList(bytes);
}

SpellingList builtInSpellingList(QStringView key)
{
    for (const char* builtIn : kBuiltInListKeys) {
        if (key != QLatin1String(builtIn))
            continue;
        // A resource is no file of the system, so it is read through Qt.
        QFile file(QStringLiteral(":/lists/%1.txt").arg(key));
        if (!file.open(QIODevice::ReadOnly))
            break;
        return loadSpellingList(file.readAll());
    }
    return {{}, SpellingList::Failure::Unreadable, 0};
}
