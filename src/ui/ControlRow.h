#pragma once

// One control of a window's layout as a row of data: what kind it is, where
// it stands, how it looks and speaks, whether it shows at start, where Tab
// reaches it, and where the window keeps it. The layout builds each window
// by walking its table of rows; the tests read the same rows to know what
// the built window must hold.

#include "ui/Texts.h"
#include "ui/Twips.h"

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <typeinfo>

enum class ControlKind {
    Frame,           // a container of other rows (QFrame)
    Picture,         // a transparent picture that reports a click (ClickLabel)
    Label,           // a transparent text that reports a click (ClickLabel)
    PlainLabel,      // a text on a back colour of its own (QLabel)
    GraphicalButton, // a command button drawn from the skin
    FlatButton,      // a picture or a line of text that acts when pressed
    LinkButton,      // the web address: a flat button that is a link to a screen reader
    CheckBox,
    RadioButton,
    LineEdit,
    List,       // a list of lines (QListWidget)
    LetterTile, // a letter of "My letters", placed by its window
    Outline,    // a one-pixel rectangle (RectShape)
    Notice,     // what a screen reader is told and nobody sees (SpokenNotice)
};

// A font by its family, size and style; without a family the control keeps
// the font it inherits.
struct FontChoice {
    const char* family = nullptr;
    double points = 0;
    bool bold = false;
    bool underline = false;
};

// A text of ours: the same in every language, in each interface language, or
// made for a language. Empty when none of the three is given.
struct Words {
    const char* fixed = nullptr;
    Text languages{};
    QString (*composed)(Language) = nullptr;

    bool isEmpty() const { return !fixed && !languages.english && !composed; }
    QString in(Language language) const
    {
        if (fixed)
            return QString::fromUtf8(fixed);
        if (languages.english)
            return languages.in(language);
        return composed ? composed(language) : QString();
    }
};

// A place in twips within the row's container; an empty one leaves the
// control where its window puts it when it shows it.
struct TwipsPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width == 0 && height == 0; }
    QRect pixels() const { return twipsRect(left, top, width, height); }
};

// Where Tab reaches a control in its window: the stops run by `place`, from
// 1, and the controls that share a place (the mode buttons, the tiles) by
// `within`. Place 0 leaves the control out of the ordered chain; a negative
// place keeps the keyboard from it altogether.
struct TabStop {
    int place = 0;
    int within = 0;

    bool operator<(const TabStop& other) const
    {
        return place != other.place ? place < other.place : within < other.within;
    }
};
inline constexpr TabStop kMouseOnly{-1};

enum class Pointer { Ordinary, Hand };

// Where a window keeps a row's control once it is built: a pointer member of
// the struct of its controls, or a place in an array or vector member of it.
// A control of another kind than the member holds stops the program, as it is
// an error in the table.
class ControlTarget
{
public:
    ControlTarget() = default;
    template <class Room, class Control>
    ControlTarget(Control* Room::*member)
        : m_room(&typeid(Room)), m_store([member](void* room, QWidget* control) {
              static_cast<Room*>(room)->*member = as<Control>(control);
          })
    {
    }
    template <class Room, class Array>
    ControlTarget(Array Room::*member, std::size_t index)
        : m_room(&typeid(Room)), m_store([member, index](void* room, QWidget* control) {
              Array& array = static_cast<Room*>(room)->*member;
              if constexpr (requires { array.resize(index); }) {
                  if (array.size() <= index)
                      array.resize(index + 1);
              }
              array[index] = as<std::remove_pointer_t<typename Array::value_type>>(control);
          })
    {
    }

    // Keeps the control in `room`; a target of another struct keeps nothing.
    template <class Room> void store(Room& room, QWidget* control) const
    {
        if (m_store && *m_room == typeid(Room))
            m_store(&room, control);
    }

private:
    template <class Control> static Control* as(QWidget* control)
    {
        auto* kept = dynamic_cast<Control*>(control);
        if (!kept)
            qFatal("The layout table gives %s a kind its member cannot hold",
                   qPrintable(control->objectName()));
        return kept;
    }

    const std::type_info* m_room = nullptr;
    std::function<void(void*, QWidget*)> m_store;
};

struct ControlRow {
    ControlKind kind{};
    QByteArray name{};            // its object name, by which it is found
    const char* parent = nullptr; // the Frame row it stands in; none: the window
    TwipsPlace place{};
    FontChoice font{};
    // The text it shows before any language is applied, where that is not
    // the English one of `caption`.
    const char* design = nullptr;
    Words caption{}; // the text it shows, as the window's language sets it
    // A screen reader speaks it by its caption, or else by spokenName where
    // that is given, in either case without a trailing colon or ellipsis.
    bool speaksCaption = false;
    Words spokenName{};
    Words tip{};
    QColor back{}; // what it is filled with; the base of a box or a list
    QColor ink{};  // what it writes its text in
    Qt::Alignment align = {};
    bool wrap = false;             // long texts break into lines
    const char* picture = nullptr; // a resource, at natural size unless stretched
    bool stretched = false;
    bool boxed = false; // a frame with a line around it
    bool checked = false;
    Pointer pointer = Pointer::Ordinary;
    bool hidden = false; // at start
    TabStop tab{};
    // Up and Down move the focus among the container's rows that say so.
    bool arrowKeys = false;
    // A label whose lowest ink the control stands below, and never above its
    // place: Reading's verdicts below the large letter.
    const char* below = nullptr;
    ControlTarget target{};
};
