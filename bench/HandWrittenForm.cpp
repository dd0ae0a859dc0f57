// The release form's widgets built by hand: the fair baseline for the form's start. Made by
// sleevescribe-bench-dump-form (bench/DumpFormWidgets.cpp), which starts the form with
// 1,000 references and writes out every widget it holds once shown, then clang-format.
// Everything else is plain Qt: no template engine, no settings file.
#include "QuitWhenIdle.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The biography list as the form shows it.
QStringList ListedNames()
{
    // The list has 1,000 names, already sorted by first name and then surname, so the widget can
    // take them as they stand. They are 32 first names with the same 31 surnames, 992 in all, plus
    // 8 more with the surname Walsh, which goes with Ann, Ben, Cleo, Dmitri, Elena, Frank, Greta
    // and Hugo. QStringLiteral lays out the characters at compile time, so building the list
    // copies no text.
    return {
        QStringLiteral("Ann Brown"),         QStringLiteral("Ann Byrne"),
        QStringLiteral("Ann Coltrane"),      QStringLiteral("Ann Corea"),
        QStringLiteral("Ann Davis"),         QStringLiteral("Ann Dubois"),
        QStringLiteral("Ann Evans"),         QStringLiteral("Ann Garcia"),
        QStringLiteral("Ann Hancock"),       QStringLiteral("Ann Horvat"),
        QStringLiteral("Ann Ivanov"),        QStringLiteral("Ann Jarrett"),
        QStringLiteral("Ann Jensen"),        QStringLiteral("Ann Kowalski"),
        QStringLiteral("Ann Kuznetsova"),    QStringLiteral("Ann Metheny"),
        QStringLiteral("Ann Mingus"),        QStringLiteral("Ann Monk"),
        QStringLiteral("Ann Muller"),        QStringLiteral("Ann Murphy"),
        QStringLiteral("Ann Nilsson"),       QStringLiteral("Ann Novak"),
        QStringLiteral("Ann Parker"),        QStringLiteral("Ann Petrova"),
        QStringLiteral("Ann Rollins"),       QStringLiteral("Ann Rossi"),
        QStringLiteral("Ann Shorter"),       QStringLiteral("Ann Silva"),
        QStringLiteral("Ann Smith"),         QStringLiteral("Ann Sokolov"),
        QStringLiteral("Ann Tanaka"),        QStringLiteral("Ann Walsh"),
        QStringLiteral("Art Brown"),         QStringLiteral("Art Byrne"),
        QStringLiteral("Art Coltrane"),      QStringLiteral("Art Corea"),
        QStringLiteral("Art Davis"),         QStringLiteral("Art Dubois"),
        QStringLiteral("Art Evans"),         QStringLiteral("Art Garcia"),
        QStringLiteral("Art Hancock"),       QStringLiteral("Art Horvat"),
        QStringLiteral("Art Ivanov"),        QStringLiteral("Art Jarrett"),
        QStringLiteral("Art Jensen"),        QStringLiteral("Art Kowalski"),
        QStringLiteral("Art Kuznetsova"),    QStringLiteral("Art Metheny"),
        QStringLiteral("Art Mingus"),        QStringLiteral("Art Monk"),
        QStringLiteral("Art Muller"),        QStringLiteral("Art Murphy"),
        QStringLiteral("Art Nilsson"),       QStringLiteral("Art Novak"),
        QStringLiteral("Art Parker"),        QStringLiteral("Art Petrova"),
        QStringLiteral("Art Rollins"),       QStringLiteral("Art Rossi"),
        QStringLiteral("Art Shorter"),       QStringLiteral("Art Silva"),
        QStringLiteral("Art Smith"),         QStringLiteral("Art Sokolov"),
        QStringLiteral("Art Tanaka"),        QStringLiteral("Ben Brown"),
        QStringLiteral("Ben Byrne"),         QStringLiteral("Ben Coltrane"),
        QStringLiteral("Ben Corea"),         QStringLiteral("Ben Davis"),
        QStringLiteral("Ben Dubois"),        QStringLiteral("Ben Evans"),
        QStringLiteral("Ben Garcia"),        QStringLiteral("Ben Hancock"),
        QStringLiteral("Ben Horvat"),        QStringLiteral("Ben Ivanov"),
        QStringLiteral("Ben Jarrett"),       QStringLiteral("Ben Jensen"),
        QStringLiteral("Ben Kowalski"),      QStringLiteral("Ben Kuznetsova"),
        QStringLiteral("Ben Metheny"),       QStringLiteral("Ben Mingus"),
        QStringLiteral("Ben Monk"),          QStringLiteral("Ben Muller"),
        QStringLiteral("Ben Murphy"),        QStringLiteral("Ben Nilsson"),
        QStringLiteral("Ben Novak"),         QStringLiteral("Ben Parker"),
        QStringLiteral("Ben Petrova"),       QStringLiteral("Ben Rollins"),
        QStringLiteral("Ben Rossi"),         QStringLiteral("Ben Shorter"),
        QStringLiteral("Ben Silva"),         QStringLiteral("Ben Smith"),
        QStringLiteral("Ben Sokolov"),       QStringLiteral("Ben Tanaka"),
        QStringLiteral("Ben Walsh"),         QStringLiteral("Bill Brown"),
        QStringLiteral("Bill Byrne"),        QStringLiteral("Bill Coltrane"),
        QStringLiteral("Bill Corea"),        QStringLiteral("Bill Davis"),
        QStringLiteral("Bill Dubois"),       QStringLiteral("Bill Evans"),
        QStringLiteral("Bill Garcia"),       QStringLiteral("Bill Hancock"),
        QStringLiteral("Bill Horvat"),       QStringLiteral("Bill Ivanov"),
        QStringLiteral("Bill Jarrett"),      QStringLiteral("Bill Jensen"),
        QStringLiteral("Bill Kowalski"),     QStringLiteral("Bill Kuznetsova"),
        QStringLiteral("Bill Metheny"),      QStringLiteral("Bill Mingus"),
        QStringLiteral("Bill Monk"),         QStringLiteral("Bill Muller"),
        QStringLiteral("Bill Murphy"),       QStringLiteral("Bill Nilsson"),
        QStringLiteral("Bill Novak"),        QStringLiteral("Bill Parker"),
        QStringLiteral("Bill Petrova"),      QStringLiteral("Bill Rollins"),
        QStringLiteral("Bill Rossi"),        QStringLiteral("Bill Shorter"),
        QStringLiteral("Bill Silva"),        QStringLiteral("Bill Smith"),
        QStringLiteral("Bill Sokolov"),      QStringLiteral("Bill Tanaka"),
        QStringLiteral("Chet Brown"),        QStringLiteral("Chet Byrne"),
        QStringLiteral("Chet Coltrane"),     QStringLiteral("Chet Corea"),
        QStringLiteral("Chet Davis"),        QStringLiteral("Chet Dubois"),
        QStringLiteral("Chet Evans"),        QStringLiteral("Chet Garcia"),
        QStringLiteral("Chet Hancock"),      QStringLiteral("Chet Horvat"),
        QStringLiteral("Chet Ivanov"),       QStringLiteral("Chet Jarrett"),
        QStringLiteral("Chet Jensen"),       QStringLiteral("Chet Kowalski"),
        QStringLiteral("Chet Kuznetsova"),   QStringLiteral("Chet Metheny"),
        QStringLiteral("Chet Mingus"),       QStringLiteral("Chet Monk"),
        QStringLiteral("Chet Muller"),       QStringLiteral("Chet Murphy"),
        QStringLiteral("Chet Nilsson"),      QStringLiteral("Chet Novak"),
        QStringLiteral("Chet Parker"),       QStringLiteral("Chet Petrova"),
        QStringLiteral("Chet Rollins"),      QStringLiteral("Chet Rossi"),
        QStringLiteral("Chet Shorter"),      QStringLiteral("Chet Silva"),
        QStringLiteral("Chet Smith"),        QStringLiteral("Chet Sokolov"),
        QStringLiteral("Chet Tanaka"),       QStringLiteral("Cleo Brown"),
        QStringLiteral("Cleo Byrne"),        QStringLiteral("Cleo Coltrane"),
        QStringLiteral("Cleo Corea"),        QStringLiteral("Cleo Davis"),
        QStringLiteral("Cleo Dubois"),       QStringLiteral("Cleo Evans"),
        QStringLiteral("Cleo Garcia"),       QStringLiteral("Cleo Hancock"),
        QStringLiteral("Cleo Horvat"),       QStringLiteral("Cleo Ivanov"),
        QStringLiteral("Cleo Jarrett"),      QStringLiteral("Cleo Jensen"),
        QStringLiteral("Cleo Kowalski"),     QStringLiteral("Cleo Kuznetsova"),
        QStringLiteral("Cleo Metheny"),      QStringLiteral("Cleo Mingus"),
        QStringLiteral("Cleo Monk"),         QStringLiteral("Cleo Muller"),
        QStringLiteral("Cleo Murphy"),       QStringLiteral("Cleo Nilsson"),
        QStringLiteral("Cleo Novak"),        QStringLiteral("Cleo Parker"),
        QStringLiteral("Cleo Petrova"),      QStringLiteral("Cleo Rollins"),
        QStringLiteral("Cleo Rossi"),        QStringLiteral("Cleo Shorter"),
        QStringLiteral("Cleo Silva"),        QStringLiteral("Cleo Smith"),
        QStringLiteral("Cleo Sokolov"),      QStringLiteral("Cleo Tanaka"),
        QStringLiteral("Cleo Walsh"),        QStringLiteral("Dizzy Brown"),
        QStringLiteral("Dizzy Byrne"),       QStringLiteral("Dizzy Coltrane"),
        QStringLiteral("Dizzy Corea"),       QStringLiteral("Dizzy Davis"),
        QStringLiteral("Dizzy Dubois"),      QStringLiteral("Dizzy Evans"),
        QStringLiteral("Dizzy Garcia"),      QStringLiteral("Dizzy Hancock"),
        QStringLiteral("Dizzy Horvat"),      QStringLiteral("Dizzy Ivanov"),
        QStringLiteral("Dizzy Jarrett"),     QStringLiteral("Dizzy Jensen"),
        QStringLiteral("Dizzy Kowalski"),    QStringLiteral("Dizzy Kuznetsova"),
        QStringLiteral("Dizzy Metheny"),     QStringLiteral("Dizzy Mingus"),
        QStringLiteral("Dizzy Monk"),        QStringLiteral("Dizzy Muller"),
        QStringLiteral("Dizzy Murphy"),      QStringLiteral("Dizzy Nilsson"),
        QStringLiteral("Dizzy Novak"),       QStringLiteral("Dizzy Parker"),
        QStringLiteral("Dizzy Petrova"),     QStringLiteral("Dizzy Rollins"),
        QStringLiteral("Dizzy Rossi"),       QStringLiteral("Dizzy Shorter"),
        QStringLiteral("Dizzy Silva"),       QStringLiteral("Dizzy Smith"),
        QStringLiteral("Dizzy Sokolov"),     QStringLiteral("Dizzy Tanaka"),
        QStringLiteral("Dmitri Brown"),      QStringLiteral("Dmitri Byrne"),
        QStringLiteral("Dmitri Coltrane"),   QStringLiteral("Dmitri Corea"),
        QStringLiteral("Dmitri Davis"),      QStringLiteral("Dmitri Dubois"),
        QStringLiteral("Dmitri Evans"),      QStringLiteral("Dmitri Garcia"),
        QStringLiteral("Dmitri Hancock"),    QStringLiteral("Dmitri Horvat"),
        QStringLiteral("Dmitri Ivanov"),     QStringLiteral("Dmitri Jarrett"),
        QStringLiteral("Dmitri Jensen"),     QStringLiteral("Dmitri Kowalski"),
        QStringLiteral("Dmitri Kuznetsova"), QStringLiteral("Dmitri Metheny"),
        QStringLiteral("Dmitri Mingus"),     QStringLiteral("Dmitri Monk"),
        QStringLiteral("Dmitri Muller"),     QStringLiteral("Dmitri Murphy"),
        QStringLiteral("Dmitri Nilsson"),    QStringLiteral("Dmitri Novak"),
        QStringLiteral("Dmitri Parker"),     QStringLiteral("Dmitri Petrova"),
        QStringLiteral("Dmitri Rollins"),    QStringLiteral("Dmitri Rossi"),
        QStringLiteral("Dmitri Shorter"),    QStringLiteral("Dmitri Silva"),
        QStringLiteral("Dmitri Smith"),      QStringLiteral("Dmitri Sokolov"),
        QStringLiteral("Dmitri Tanaka"),     QStringLiteral("Dmitri Walsh"),
        QStringLiteral("Elena Brown"),       QStringLiteral("Elena Byrne"),
        QStringLiteral("Elena Coltrane"),    QStringLiteral("Elena Corea"),
        QStringLiteral("Elena Davis"),       QStringLiteral("Elena Dubois"),
        QStringLiteral("Elena Evans"),       QStringLiteral("Elena Garcia"),
        QStringLiteral("Elena Hancock"),     QStringLiteral("Elena Horvat"),
        QStringLiteral("Elena Ivanov"),      QStringLiteral("Elena Jarrett"),
        QStringLiteral("Elena Jensen"),      QStringLiteral("Elena Kowalski"),
        QStringLiteral("Elena Kuznetsova"),  QStringLiteral("Elena Metheny"),
        QStringLiteral("Elena Mingus"),      QStringLiteral("Elena Monk"),
        QStringLiteral("Elena Muller"),      QStringLiteral("Elena Murphy"),
        QStringLiteral("Elena Nilsson"),     QStringLiteral("Elena Novak"),
        QStringLiteral("Elena Parker"),      QStringLiteral("Elena Petrova"),
        QStringLiteral("Elena Rollins"),     QStringLiteral("Elena Rossi"),
        QStringLiteral("Elena Shorter"),     QStringLiteral("Elena Silva"),
        QStringLiteral("Elena Smith"),       QStringLiteral("Elena Sokolov"),
        QStringLiteral("Elena Tanaka"),      QStringLiteral("Elena Walsh"),
        QStringLiteral("Ella Brown"),        QStringLiteral("Ella Byrne"),
        QStringLiteral("Ella Coltrane"),     QStringLiteral("Ella Corea"),
        QStringLiteral("Ella Davis"),        QStringLiteral("Ella Dubois"),
        QStringLiteral("Ella Evans"),        QStringLiteral("Ella Garcia"),
        QStringLiteral("Ella Hancock"),      QStringLiteral("Ella Horvat"),
        QStringLiteral("Ella Ivanov"),       QStringLiteral("Ella Jarrett"),
        QStringLiteral("Ella Jensen"),       QStringLiteral("Ella Kowalski"),
        QStringLiteral("Ella Kuznetsova"),   QStringLiteral("Ella Metheny"),
        QStringLiteral("Ella Mingus"),       QStringLiteral("Ella Monk"),
        QStringLiteral("Ella Muller"),       QStringLiteral("Ella Murphy"),
        QStringLiteral("Ella Nilsson"),      QStringLiteral("Ella Novak"),
        QStringLiteral("Ella Parker"),       QStringLiteral("Ella Petrova"),
        QStringLiteral("Ella Rollins"),      QStringLiteral("Ella Rossi"),
        QStringLiteral("Ella Shorter"),      QStringLiteral("Ella Silva"),
        QStringLiteral("Ella Smith"),        QStringLiteral("Ella Sokolov"),
        QStringLiteral("Ella Tanaka"),       QStringLiteral("Frank Brown"),
        QStringLiteral("Frank Byrne"),       QStringLiteral("Frank Coltrane"),
        QStringLiteral("Frank Corea"),       QStringLiteral("Frank Davis"),
        QStringLiteral("Frank Dubois"),      QStringLiteral("Frank Evans"),
        QStringLiteral("Frank Garcia"),      QStringLiteral("Frank Hancock"),
        QStringLiteral("Frank Horvat"),      QStringLiteral("Frank Ivanov"),
        QStringLiteral("Frank Jarrett"),     QStringLiteral("Frank Jensen"),
        QStringLiteral("Frank Kowalski"),    QStringLiteral("Frank Kuznetsova"),
        QStringLiteral("Frank Metheny"),     QStringLiteral("Frank Mingus"),
        QStringLiteral("Frank Monk"),        QStringLiteral("Frank Muller"),
        QStringLiteral("Frank Murphy"),      QStringLiteral("Frank Nilsson"),
        QStringLiteral("Frank Novak"),       QStringLiteral("Frank Parker"),
        QStringLiteral("Frank Petrova"),     QStringLiteral("Frank Rollins"),
        QStringLiteral("Frank Rossi"),       QStringLiteral("Frank Shorter"),
        QStringLiteral("Frank Silva"),       QStringLiteral("Frank Smith"),
        QStringLiteral("Frank Sokolov"),     QStringLiteral("Frank Tanaka"),
        QStringLiteral("Frank Walsh"),       QStringLiteral("Greta Brown"),
        QStringLiteral("Greta Byrne"),       QStringLiteral("Greta Coltrane"),
        QStringLiteral("Greta Corea"),       QStringLiteral("Greta Davis"),
        QStringLiteral("Greta Dubois"),      QStringLiteral("Greta Evans"),
        QStringLiteral("Greta Garcia"),      QStringLiteral("Greta Hancock"),
        QStringLiteral("Greta Horvat"),      QStringLiteral("Greta Ivanov"),
        QStringLiteral("Greta Jarrett"),     QStringLiteral("Greta Jensen"),
        QStringLiteral("Greta Kowalski"),    QStringLiteral("Greta Kuznetsova"),
        QStringLiteral("Greta Metheny"),     QStringLiteral("Greta Mingus"),
        QStringLiteral("Greta Monk"),        QStringLiteral("Greta Muller"),
        QStringLiteral("Greta Murphy"),      QStringLiteral("Greta Nilsson"),
        QStringLiteral("Greta Novak"),       QStringLiteral("Greta Parker"),
        QStringLiteral("Greta Petrova"),     QStringLiteral("Greta Rollins"),
        QStringLiteral("Greta Rossi"),       QStringLiteral("Greta Shorter"),
        QStringLiteral("Greta Silva"),       QStringLiteral("Greta Smith"),
        QStringLiteral("Greta Sokolov"),     QStringLiteral("Greta Tanaka"),
        QStringLiteral("Greta Walsh"),       QStringLiteral("Hugo Brown"),
        QStringLiteral("Hugo Byrne"),        QStringLiteral("Hugo Coltrane"),
        QStringLiteral("Hugo Corea"),        QStringLiteral("Hugo Davis"),
        QStringLiteral("Hugo Dubois"),       QStringLiteral("Hugo Evans"),
        QStringLiteral("Hugo Garcia"),       QStringLiteral("Hugo Hancock"),
        QStringLiteral("Hugo Horvat"),       QStringLiteral("Hugo Ivanov"),
        QStringLiteral("Hugo Jarrett"),      QStringLiteral("Hugo Jensen"),
        QStringLiteral("Hugo Kowalski"),     QStringLiteral("Hugo Kuznetsova"),
        QStringLiteral("Hugo Metheny"),      QStringLiteral("Hugo Mingus"),
        QStringLiteral("Hugo Monk"),         QStringLiteral("Hugo Muller"),
        QStringLiteral("Hugo Murphy"),       QStringLiteral("Hugo Nilsson"),
        QStringLiteral("Hugo Novak"),        QStringLiteral("Hugo Parker"),
        QStringLiteral("Hugo Petrova"),      QStringLiteral("Hugo Rollins"),
        QStringLiteral("Hugo Rossi"),        QStringLiteral("Hugo Shorter"),
        QStringLiteral("Hugo Silva"),        QStringLiteral("Hugo Smith"),
        QStringLiteral("Hugo Sokolov"),      QStringLiteral("Hugo Tanaka"),
        QStringLiteral("Hugo Walsh"),        QStringLiteral("Irina Brown"),
        QStringLiteral("Irina Byrne"),       QStringLiteral("Irina Coltrane"),
        QStringLiteral("Irina Corea"),       QStringLiteral("Irina Davis"),
        QStringLiteral("Irina Dubois"),      QStringLiteral("Irina Evans"),
        QStringLiteral("Irina Garcia"),      QStringLiteral("Irina Hancock"),
        QStringLiteral("Irina Horvat"),      QStringLiteral("Irina Ivanov"),
        QStringLiteral("Irina Jarrett"),     QStringLiteral("Irina Jensen"),
        QStringLiteral("Irina Kowalski"),    QStringLiteral("Irina Kuznetsova"),
        QStringLiteral("Irina Metheny"),     QStringLiteral("Irina Mingus"),
        QStringLiteral("Irina Monk"),        QStringLiteral("Irina Muller"),
        QStringLiteral("Irina Murphy"),      QStringLiteral("Irina Nilsson"),
        QStringLiteral("Irina Novak"),       QStringLiteral("Irina Parker"),
        QStringLiteral("Irina Petrova"),     QStringLiteral("Irina Rollins"),
        QStringLiteral("Irina Rossi"),       QStringLiteral("Irina Shorter"),
        QStringLiteral("Irina Silva"),       QStringLiteral("Irina Smith"),
        QStringLiteral("Irina Sokolov"),     QStringLiteral("Irina Tanaka"),
        QStringLiteral("Jack Brown"),        QStringLiteral("Jack Byrne"),
        QStringLiteral("Jack Coltrane"),     QStringLiteral("Jack Corea"),
        QStringLiteral("Jack Davis"),        QStringLiteral("Jack Dubois"),
        QStringLiteral("Jack Evans"),        QStringLiteral("Jack Garcia"),
        QStringLiteral("Jack Hancock"),      QStringLiteral("Jack Horvat"),
        QStringLiteral("Jack Ivanov"),       QStringLiteral("Jack Jarrett"),
        QStringLiteral("Jack Jensen"),       QStringLiteral("Jack Kowalski"),
        QStringLiteral("Jack Kuznetsova"),   QStringLiteral("Jack Metheny"),
        QStringLiteral("Jack Mingus"),       QStringLiteral("Jack Monk"),
        QStringLiteral("Jack Muller"),       QStringLiteral("Jack Murphy"),
        QStringLiteral("Jack Nilsson"),      QStringLiteral("Jack Novak"),
        QStringLiteral("Jack Parker"),       QStringLiteral("Jack Petrova"),
        QStringLiteral("Jack Rollins"),      QStringLiteral("Jack Rossi"),
        QStringLiteral("Jack Shorter"),      QStringLiteral("Jack Silva"),
        QStringLiteral("Jack Smith"),        QStringLiteral("Jack Sokolov"),
        QStringLiteral("Jack Tanaka"),       QStringLiteral("Kira Brown"),
        QStringLiteral("Kira Byrne"),        QStringLiteral("Kira Coltrane"),
        QStringLiteral("Kira Corea"),        QStringLiteral("Kira Davis"),
        QStringLiteral("Kira Dubois"),       QStringLiteral("Kira Evans"),
        QStringLiteral("Kira Garcia"),       QStringLiteral("Kira Hancock"),
        QStringLiteral("Kira Horvat"),       QStringLiteral("Kira Ivanov"),
        QStringLiteral("Kira Jarrett"),      QStringLiteral("Kira Jensen"),
        QStringLiteral("Kira Kowalski"),     QStringLiteral("Kira Kuznetsova"),
        QStringLiteral("Kira Metheny"),      QStringLiteral("Kira Mingus"),
        QStringLiteral("Kira Monk"),         QStringLiteral("Kira Muller"),
        QStringLiteral("Kira Murphy"),       QStringLiteral("Kira Nilsson"),
        QStringLiteral("Kira Novak"),        QStringLiteral("Kira Parker"),
        QStringLiteral("Kira Petrova"),      QStringLiteral("Kira Rollins"),
        QStringLiteral("Kira Rossi"),        QStringLiteral("Kira Shorter"),
        QStringLiteral("Kira Silva"),        QStringLiteral("Kira Smith"),
        QStringLiteral("Kira Sokolov"),      QStringLiteral("Kira Tanaka"),
        QStringLiteral("Leon Brown"),        QStringLiteral("Leon Byrne"),
        QStringLiteral("Leon Coltrane"),     QStringLiteral("Leon Corea"),
        QStringLiteral("Leon Davis"),        QStringLiteral("Leon Dubois"),
        QStringLiteral("Leon Evans"),        QStringLiteral("Leon Garcia"),
        QStringLiteral("Leon Hancock"),      QStringLiteral("Leon Horvat"),
        QStringLiteral("Leon Ivanov"),       QStringLiteral("Leon Jarrett"),
        QStringLiteral("Leon Jensen"),       QStringLiteral("Leon Kowalski"),
        QStringLiteral("Leon Kuznetsova"),   QStringLiteral("Leon Metheny"),
        QStringLiteral("Leon Mingus"),       QStringLiteral("Leon Monk"),
        QStringLiteral("Leon Muller"),       QStringLiteral("Leon Murphy"),
        QStringLiteral("Leon Nilsson"),      QStringLiteral("Leon Novak"),
        QStringLiteral("Leon Parker"),       QStringLiteral("Leon Petrova"),
        QStringLiteral("Leon Rollins"),      QStringLiteral("Leon Rossi"),
        QStringLiteral("Leon Shorter"),      QStringLiteral("Leon Silva"),
        QStringLiteral("Leon Smith"),        QStringLiteral("Leon Sokolov"),
        QStringLiteral("Leon Tanaka"),       QStringLiteral("Maria Brown"),
        QStringLiteral("Maria Byrne"),       QStringLiteral("Maria Coltrane"),
        QStringLiteral("Maria Corea"),       QStringLiteral("Maria Davis"),
        QStringLiteral("Maria Dubois"),      QStringLiteral("Maria Evans"),
        QStringLiteral("Maria Garcia"),      QStringLiteral("Maria Hancock"),
        QStringLiteral("Maria Horvat"),      QStringLiteral("Maria Ivanov"),
        QStringLiteral("Maria Jarrett"),     QStringLiteral("Maria Jensen"),
        QStringLiteral("Maria Kowalski"),    QStringLiteral("Maria Kuznetsova"),
        QStringLiteral("Maria Metheny"),     QStringLiteral("Maria Mingus"),
        QStringLiteral("Maria Monk"),        QStringLiteral("Maria Muller"),
        QStringLiteral("Maria Murphy"),      QStringLiteral("Maria Nilsson"),
        QStringLiteral("Maria Novak"),       QStringLiteral("Maria Parker"),
        QStringLiteral("Maria Petrova"),     QStringLiteral("Maria Rollins"),
        QStringLiteral("Maria Rossi"),       QStringLiteral("Maria Shorter"),
        QStringLiteral("Maria Silva"),       QStringLiteral("Maria Smith"),
        QStringLiteral("Maria Sokolov"),     QStringLiteral("Maria Tanaka"),
        QStringLiteral("Miles Brown"),       QStringLiteral("Miles Byrne"),
        QStringLiteral("Miles Coltrane"),    QStringLiteral("Miles Corea"),
        QStringLiteral("Miles Davis"),       QStringLiteral("Miles Dubois"),
        QStringLiteral("Miles Evans"),       QStringLiteral("Miles Garcia"),
        QStringLiteral("Miles Hancock"),     QStringLiteral("Miles Horvat"),
        QStringLiteral("Miles Ivanov"),      QStringLiteral("Miles Jarrett"),
        QStringLiteral("Miles Jensen"),      QStringLiteral("Miles Kowalski"),
        QStringLiteral("Miles Kuznetsova"),  QStringLiteral("Miles Metheny"),
        QStringLiteral("Miles Mingus"),      QStringLiteral("Miles Monk"),
        QStringLiteral("Miles Muller"),      QStringLiteral("Miles Murphy"),
        QStringLiteral("Miles Nilsson"),     QStringLiteral("Miles Novak"),
        QStringLiteral("Miles Parker"),      QStringLiteral("Miles Petrova"),
        QStringLiteral("Miles Rollins"),     QStringLiteral("Miles Rossi"),
        QStringLiteral("Miles Shorter"),     QStringLiteral("Miles Silva"),
        QStringLiteral("Miles Smith"),       QStringLiteral("Miles Sokolov"),
        QStringLiteral("Miles Tanaka"),      QStringLiteral("Nikolai Brown"),
        QStringLiteral("Nikolai Byrne"),     QStringLiteral("Nikolai Coltrane"),
        QStringLiteral("Nikolai Corea"),     QStringLiteral("Nikolai Davis"),
        QStringLiteral("Nikolai Dubois"),    QStringLiteral("Nikolai Evans"),
        QStringLiteral("Nikolai Garcia"),    QStringLiteral("Nikolai Hancock"),
        QStringLiteral("Nikolai Horvat"),    QStringLiteral("Nikolai Ivanov"),
        QStringLiteral("Nikolai Jarrett"),   QStringLiteral("Nikolai Jensen"),
        QStringLiteral("Nikolai Kowalski"),  QStringLiteral("Nikolai Kuznetsova"),
        QStringLiteral("Nikolai Metheny"),   QStringLiteral("Nikolai Mingus"),
        QStringLiteral("Nikolai Monk"),      QStringLiteral("Nikolai Muller"),
        QStringLiteral("Nikolai Murphy"),    QStringLiteral("Nikolai Nilsson"),
        QStringLiteral("Nikolai Novak"),     QStringLiteral("Nikolai Parker"),
        QStringLiteral("Nikolai Petrova"),   QStringLiteral("Nikolai Rollins"),
        QStringLiteral("Nikolai Rossi"),     QStringLiteral("Nikolai Shorter"),
        QStringLiteral("Nikolai Silva"),     QStringLiteral("Nikolai Smith"),
        QStringLiteral("Nikolai Sokolov"),   QStringLiteral("Nikolai Tanaka"),
        QStringLiteral("Olga Brown"),        QStringLiteral("Olga Byrne"),
        QStringLiteral("Olga Coltrane"),     QStringLiteral("Olga Corea"),
        QStringLiteral("Olga Davis"),        QStringLiteral("Olga Dubois"),
        QStringLiteral("Olga Evans"),        QStringLiteral("Olga Garcia"),
        QStringLiteral("Olga Hancock"),      QStringLiteral("Olga Horvat"),
        QStringLiteral("Olga Ivanov"),       QStringLiteral("Olga Jarrett"),
        QStringLiteral("Olga Jensen"),       QStringLiteral("Olga Kowalski"),
        QStringLiteral("Olga Kuznetsova"),   QStringLiteral("Olga Metheny"),
        QStringLiteral("Olga Mingus"),       QStringLiteral("Olga Monk"),
        QStringLiteral("Olga Muller"),       QStringLiteral("Olga Murphy"),
        QStringLiteral("Olga Nilsson"),      QStringLiteral("Olga Novak"),
        QStringLiteral("Olga Parker"),       QStringLiteral("Olga Petrova"),
        QStringLiteral("Olga Rollins"),      QStringLiteral("Olga Rossi"),
        QStringLiteral("Olga Shorter"),      QStringLiteral("Olga Silva"),
        QStringLiteral("Olga Smith"),        QStringLiteral("Olga Sokolov"),
        QStringLiteral("Olga Tanaka"),       QStringLiteral("Pablo Brown"),
        QStringLiteral("Pablo Byrne"),       QStringLiteral("Pablo Coltrane"),
        QStringLiteral("Pablo Corea"),       QStringLiteral("Pablo Davis"),
        QStringLiteral("Pablo Dubois"),      QStringLiteral("Pablo Evans"),
        QStringLiteral("Pablo Garcia"),      QStringLiteral("Pablo Hancock"),
        QStringLiteral("Pablo Horvat"),      QStringLiteral("Pablo Ivanov"),
        QStringLiteral("Pablo Jarrett"),     QStringLiteral("Pablo Jensen"),
        QStringLiteral("Pablo Kowalski"),    QStringLiteral("Pablo Kuznetsova"),
        QStringLiteral("Pablo Metheny"),     QStringLiteral("Pablo Mingus"),
        QStringLiteral("Pablo Monk"),        QStringLiteral("Pablo Muller"),
        QStringLiteral("Pablo Murphy"),      QStringLiteral("Pablo Nilsson"),
        QStringLiteral("Pablo Novak"),       QStringLiteral("Pablo Parker"),
        QStringLiteral("Pablo Petrova"),     QStringLiteral("Pablo Rollins"),
        QStringLiteral("Pablo Rossi"),       QStringLiteral("Pablo Shorter"),
        QStringLiteral("Pablo Silva"),       QStringLiteral("Pablo Smith"),
        QStringLiteral("Pablo Sokolov"),     QStringLiteral("Pablo Tanaka"),
        QStringLiteral("Quincy Brown"),      QStringLiteral("Quincy Byrne"),
        QStringLiteral("Quincy Coltrane"),   QStringLiteral("Quincy Corea"),
        QStringLiteral("Quincy Davis"),      QStringLiteral("Quincy Dubois"),
        QStringLiteral("Quincy Evans"),      QStringLiteral("Quincy Garcia"),
        QStringLiteral("Quincy Hancock"),    QStringLiteral("Quincy Horvat"),
        QStringLiteral("Quincy Ivanov"),     QStringLiteral("Quincy Jarrett"),
        QStringLiteral("Quincy Jensen"),     QStringLiteral("Quincy Kowalski"),
        QStringLiteral("Quincy Kuznetsova"), QStringLiteral("Quincy Metheny"),
        QStringLiteral("Quincy Mingus"),     QStringLiteral("Quincy Monk"),
        QStringLiteral("Quincy Muller"),     QStringLiteral("Quincy Murphy"),
        QStringLiteral("Quincy Nilsson"),    QStringLiteral("Quincy Novak"),
        QStringLiteral("Quincy Parker"),     QStringLiteral("Quincy Petrova"),
        QStringLiteral("Quincy Rollins"),    QStringLiteral("Quincy Rossi"),
        QStringLiteral("Quincy Shorter"),    QStringLiteral("Quincy Silva"),
        QStringLiteral("Quincy Smith"),      QStringLiteral("Quincy Sokolov"),
        QStringLiteral("Quincy Tanaka"),     QStringLiteral("Rosa Brown"),
        QStringLiteral("Rosa Byrne"),        QStringLiteral("Rosa Coltrane"),
        QStringLiteral("Rosa Corea"),        QStringLiteral("Rosa Davis"),
        QStringLiteral("Rosa Dubois"),       QStringLiteral("Rosa Evans"),
        QStringLiteral("Rosa Garcia"),       QStringLiteral("Rosa Hancock"),
        QStringLiteral("Rosa Horvat"),       QStringLiteral("Rosa Ivanov"),
        QStringLiteral("Rosa Jarrett"),      QStringLiteral("Rosa Jensen"),
        QStringLiteral("Rosa Kowalski"),     QStringLiteral("Rosa Kuznetsova"),
        QStringLiteral("Rosa Metheny"),      QStringLiteral("Rosa Mingus"),
        QStringLiteral("Rosa Monk"),         QStringLiteral("Rosa Muller"),
        QStringLiteral("Rosa Murphy"),       QStringLiteral("Rosa Nilsson"),
        QStringLiteral("Rosa Novak"),        QStringLiteral("Rosa Parker"),
        QStringLiteral("Rosa Petrova"),      QStringLiteral("Rosa Rollins"),
        QStringLiteral("Rosa Rossi"),        QStringLiteral("Rosa Shorter"),
        QStringLiteral("Rosa Silva"),        QStringLiteral("Rosa Smith"),
        QStringLiteral("Rosa Sokolov"),      QStringLiteral("Rosa Tanaka"),
        QStringLiteral("Sergei Brown"),      QStringLiteral("Sergei Byrne"),
        QStringLiteral("Sergei Coltrane"),   QStringLiteral("Sergei Corea"),
        QStringLiteral("Sergei Davis"),      QStringLiteral("Sergei Dubois"),
        QStringLiteral("Sergei Evans"),      QStringLiteral("Sergei Garcia"),
        QStringLiteral("Sergei Hancock"),    QStringLiteral("Sergei Horvat"),
        QStringLiteral("Sergei Ivanov"),     QStringLiteral("Sergei Jarrett"),
        QStringLiteral("Sergei Jensen"),     QStringLiteral("Sergei Kowalski"),
        QStringLiteral("Sergei Kuznetsova"), QStringLiteral("Sergei Metheny"),
        QStringLiteral("Sergei Mingus"),     QStringLiteral("Sergei Monk"),
        QStringLiteral("Sergei Muller"),     QStringLiteral("Sergei Murphy"),
        QStringLiteral("Sergei Nilsson"),    QStringLiteral("Sergei Novak"),
        QStringLiteral("Sergei Parker"),     QStringLiteral("Sergei Petrova"),
        QStringLiteral("Sergei Rollins"),    QStringLiteral("Sergei Rossi"),
        QStringLiteral("Sergei Shorter"),    QStringLiteral("Sergei Silva"),
        QStringLiteral("Sergei Smith"),      QStringLiteral("Sergei Sokolov"),
        QStringLiteral("Sergei Tanaka"),     QStringLiteral("Tania Brown"),
        QStringLiteral("Tania Byrne"),       QStringLiteral("Tania Coltrane"),
        QStringLiteral("Tania Corea"),       QStringLiteral("Tania Davis"),
        QStringLiteral("Tania Dubois"),      QStringLiteral("Tania Evans"),
        QStringLiteral("Tania Garcia"),      QStringLiteral("Tania Hancock"),
        QStringLiteral("Tania Horvat"),      QStringLiteral("Tania Ivanov"),
        QStringLiteral("Tania Jarrett"),     QStringLiteral("Tania Jensen"),
        QStringLiteral("Tania Kowalski"),    QStringLiteral("Tania Kuznetsova"),
        QStringLiteral("Tania Metheny"),     QStringLiteral("Tania Mingus"),
        QStringLiteral("Tania Monk"),        QStringLiteral("Tania Muller"),
        QStringLiteral("Tania Murphy"),      QStringLiteral("Tania Nilsson"),
        QStringLiteral("Tania Novak"),       QStringLiteral("Tania Parker"),
        QStringLiteral("Tania Petrova"),     QStringLiteral("Tania Rollins"),
        QStringLiteral("Tania Rossi"),       QStringLiteral("Tania Shorter"),
        QStringLiteral("Tania Silva"),       QStringLiteral("Tania Smith"),
        QStringLiteral("Tania Sokolov"),     QStringLiteral("Tania Tanaka"),
        QStringLiteral("Ulrich Brown"),      QStringLiteral("Ulrich Byrne"),
        QStringLiteral("Ulrich Coltrane"),   QStringLiteral("Ulrich Corea"),
        QStringLiteral("Ulrich Davis"),      QStringLiteral("Ulrich Dubois"),
        QStringLiteral("Ulrich Evans"),      QStringLiteral("Ulrich Garcia"),
        QStringLiteral("Ulrich Hancock"),    QStringLiteral("Ulrich Horvat"),
        QStringLiteral("Ulrich Ivanov"),     QStringLiteral("Ulrich Jarrett"),
        QStringLiteral("Ulrich Jensen"),     QStringLiteral("Ulrich Kowalski"),
        QStringLiteral("Ulrich Kuznetsova"), QStringLiteral("Ulrich Metheny"),
        QStringLiteral("Ulrich Mingus"),     QStringLiteral("Ulrich Monk"),
        QStringLiteral("Ulrich Muller"),     QStringLiteral("Ulrich Murphy"),
        QStringLiteral("Ulrich Nilsson"),    QStringLiteral("Ulrich Novak"),
        QStringLiteral("Ulrich Parker"),     QStringLiteral("Ulrich Petrova"),
        QStringLiteral("Ulrich Rollins"),    QStringLiteral("Ulrich Rossi"),
        QStringLiteral("Ulrich Shorter"),    QStringLiteral("Ulrich Silva"),
        QStringLiteral("Ulrich Smith"),      QStringLiteral("Ulrich Sokolov"),
        QStringLiteral("Ulrich Tanaka"),     QStringLiteral("Vera Brown"),
        QStringLiteral("Vera Byrne"),        QStringLiteral("Vera Coltrane"),
        QStringLiteral("Vera Corea"),        QStringLiteral("Vera Davis"),
        QStringLiteral("Vera Dubois"),       QStringLiteral("Vera Evans"),
        QStringLiteral("Vera Garcia"),       QStringLiteral("Vera Hancock"),
        QStringLiteral("Vera Horvat"),       QStringLiteral("Vera Ivanov"),
        QStringLiteral("Vera Jarrett"),      QStringLiteral("Vera Jensen"),
        QStringLiteral("Vera Kowalski"),     QStringLiteral("Vera Kuznetsova"),
        QStringLiteral("Vera Metheny"),      QStringLiteral("Vera Mingus"),
        QStringLiteral("Vera Monk"),         QStringLiteral("Vera Muller"),
        QStringLiteral("Vera Murphy"),       QStringLiteral("Vera Nilsson"),
        QStringLiteral("Vera Novak"),        QStringLiteral("Vera Parker"),
        QStringLiteral("Vera Petrova"),      QStringLiteral("Vera Rollins"),
        QStringLiteral("Vera Rossi"),        QStringLiteral("Vera Shorter"),
        QStringLiteral("Vera Silva"),        QStringLiteral("Vera Smith"),
        QStringLiteral("Vera Sokolov"),      QStringLiteral("Vera Tanaka"),
        QStringLiteral("Wes Brown"),         QStringLiteral("Wes Byrne"),
        QStringLiteral("Wes Coltrane"),      QStringLiteral("Wes Corea"),
        QStringLiteral("Wes Davis"),         QStringLiteral("Wes Dubois"),
        QStringLiteral("Wes Evans"),         QStringLiteral("Wes Garcia"),
        QStringLiteral("Wes Hancock"),       QStringLiteral("Wes Horvat"),
        QStringLiteral("Wes Ivanov"),        QStringLiteral("Wes Jarrett"),
        QStringLiteral("Wes Jensen"),        QStringLiteral("Wes Kowalski"),
        QStringLiteral("Wes Kuznetsova"),    QStringLiteral("Wes Metheny"),
        QStringLiteral("Wes Mingus"),        QStringLiteral("Wes Monk"),
        QStringLiteral("Wes Muller"),        QStringLiteral("Wes Murphy"),
        QStringLiteral("Wes Nilsson"),       QStringLiteral("Wes Novak"),
        QStringLiteral("Wes Parker"),        QStringLiteral("Wes Petrova"),
        QStringLiteral("Wes Rollins"),       QStringLiteral("Wes Rossi"),
        QStringLiteral("Wes Shorter"),       QStringLiteral("Wes Silva"),
        QStringLiteral("Wes Smith"),         QStringLiteral("Wes Sokolov"),
        QStringLiteral("Wes Tanaka"),        QStringLiteral("Xenia Brown"),
        QStringLiteral("Xenia Byrne"),       QStringLiteral("Xenia Coltrane"),
        QStringLiteral("Xenia Corea"),       QStringLiteral("Xenia Davis"),
        QStringLiteral("Xenia Dubois"),      QStringLiteral("Xenia Evans"),
        QStringLiteral("Xenia Garcia"),      QStringLiteral("Xenia Hancock"),
        QStringLiteral("Xenia Horvat"),      QStringLiteral("Xenia Ivanov"),
        QStringLiteral("Xenia Jarrett"),     QStringLiteral("Xenia Jensen"),
        QStringLiteral("Xenia Kowalski"),    QStringLiteral("Xenia Kuznetsova"),
        QStringLiteral("Xenia Metheny"),     QStringLiteral("Xenia Mingus"),
        QStringLiteral("Xenia Monk"),        QStringLiteral("Xenia Muller"),
        QStringLiteral("Xenia Murphy"),      QStringLiteral("Xenia Nilsson"),
        QStringLiteral("Xenia Novak"),       QStringLiteral("Xenia Parker"),
        QStringLiteral("Xenia Petrova"),     QStringLiteral("Xenia Rollins"),
        QStringLiteral("Xenia Rossi"),       QStringLiteral("Xenia Shorter"),
        QStringLiteral("Xenia Silva"),       QStringLiteral("Xenia Smith"),
        QStringLiteral("Xenia Sokolov"),     QStringLiteral("Xenia Tanaka"),
        QStringLiteral("Yuri Brown"),        QStringLiteral("Yuri Byrne"),
        QStringLiteral("Yuri Coltrane"),     QStringLiteral("Yuri Corea"),
        QStringLiteral("Yuri Davis"),        QStringLiteral("Yuri Dubois"),
        QStringLiteral("Yuri Evans"),        QStringLiteral("Yuri Garcia"),
        QStringLiteral("Yuri Hancock"),      QStringLiteral("Yuri Horvat"),
        QStringLiteral("Yuri Ivanov"),       QStringLiteral("Yuri Jarrett"),
        QStringLiteral("Yuri Jensen"),       QStringLiteral("Yuri Kowalski"),
        QStringLiteral("Yuri Kuznetsova"),   QStringLiteral("Yuri Metheny"),
        QStringLiteral("Yuri Mingus"),       QStringLiteral("Yuri Monk"),
        QStringLiteral("Yuri Muller"),       QStringLiteral("Yuri Murphy"),
        QStringLiteral("Yuri Nilsson"),      QStringLiteral("Yuri Novak"),
        QStringLiteral("Yuri Parker"),       QStringLiteral("Yuri Petrova"),
        QStringLiteral("Yuri Rollins"),      QStringLiteral("Yuri Rossi"),
        QStringLiteral("Yuri Shorter"),      QStringLiteral("Yuri Silva"),
        QStringLiteral("Yuri Smith"),        QStringLiteral("Yuri Sokolov"),
        QStringLiteral("Yuri Tanaka"),       QStringLiteral("Zoe Brown"),
        QStringLiteral("Zoe Byrne"),         QStringLiteral("Zoe Coltrane"),
        QStringLiteral("Zoe Corea"),         QStringLiteral("Zoe Davis"),
        QStringLiteral("Zoe Dubois"),        QStringLiteral("Zoe Evans"),
        QStringLiteral("Zoe Garcia"),        QStringLiteral("Zoe Hancock"),
        QStringLiteral("Zoe Horvat"),        QStringLiteral("Zoe Ivanov"),
        QStringLiteral("Zoe Jarrett"),       QStringLiteral("Zoe Jensen"),
        QStringLiteral("Zoe Kowalski"),      QStringLiteral("Zoe Kuznetsova"),
        QStringLiteral("Zoe Metheny"),       QStringLiteral("Zoe Mingus"),
        QStringLiteral("Zoe Monk"),          QStringLiteral("Zoe Muller"),
        QStringLiteral("Zoe Murphy"),        QStringLiteral("Zoe Nilsson"),
        QStringLiteral("Zoe Novak"),         QStringLiteral("Zoe Parker"),
        QStringLiteral("Zoe Petrova"),       QStringLiteral("Zoe Rollins"),
        QStringLiteral("Zoe Rossi"),         QStringLiteral("Zoe Shorter"),
        QStringLiteral("Zoe Silva"),         QStringLiteral("Zoe Smith"),
        QStringLiteral("Zoe Sokolov"),       QStringLiteral("Zoe Tanaka"),
    };
}

} // namespace

// Creates the dialog, then its widgets one after the other, each as a direct child placed in
// dialog coordinates, and runs it once. The creation order is the stacking order, so moving a
// block changes what lies on top as well as the order in which Tab visits the fields. The values
// are read from the running form: an edit made here by hand makes the baseline differ from the
// form and is lost when the file is generated again.
int main(int argc, char* argv[])
{
    // Has to come first: widgets and pixmaps need the application object. Declared before the
    // dialog, it is also destroyed after it.
    QApplication application(argc, argv);
    QIcon icon(QStringLiteral(":/sleevescribe-16.png"));
    // Adds a second image to the same icon, so that the window system can take whichever size
    // suits the place where it is shown.
    icon.addFile(QStringLiteral(":/sleevescribe-32.png"));
    // Set on the application, the icon serves as the default for its windows, and the dialog needs
    // no icon of its own.
    application.setWindowIcon(icon);
    // Lives on the stack and owns the widgets below: each is created with new and the dialog as
    // parent, and the dialog's destructor deletes it. That is why no delete appears.
    QDialog dialog;
    // Replaces the flags that QDialog gives itself. It is done before the window is shown, since
    // changing the flags of a visible window hides it.
    dialog.setWindowFlags(Qt::WindowFlags(0xa003101));
    // The title is Russian for creating the text of a news item. The source must be compiled as
    // UTF-8 for it to come out right.
    dialog.setWindowTitle(QStringLiteral("Создание текста новости"));
    // The children below get no font of their own and inherit this one: 9 points, weight 400,
    // which is normal, and not italic. Changing it changes the text of the whole form, but not the
    // geometry, which is given in pixels.
    dialog.setFont(QFont(QStringLiteral("Liberation Serif"), 9, 400, false));
    // Sets the minimum and the maximum size alike, so the window cannot be resized. The fixed
    // positions below depend on that, as no layout would move the widgets.
    dialog.setFixedSize(943, 658);
    // The group boxes are made first and so lie lowest. They are frames drawn behind the controls,
    // not their parents: a control that seems to be inside one is its sibling. Moving a box
    // therefore leaves its controls where they are, and both have to be moved together.
    auto* biographyGroupBox = new QGroupBox(QStringLiteral("Biography"), &dialog);
    // Mouse events pass through the frame to whatever lies beneath it, so the box cannot take a
    // click meant for another widget where the two overlap.
    biographyGroupBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    biographyGroupBox->setObjectName(QStringLiteral("biographyGroupBox"));
    // The numbers are x, y, width and height in the dialog. This box spans 782 to 927 across and
    // 243 to 518 down, around the name list, its Add button and the Use check box.
    biographyGroupBox->setGeometry(782, 243, 145, 275);
    // 0 is Qt::NoFocus: neither Tab nor a click gives the frame the keyboard focus.
    biographyGroupBox->setFocusPolicy(Qt::FocusPolicy(0));
    auto* processingGroupBox = new QGroupBox(QStringLiteral("Processing {...}"), &dialog);
    processingGroupBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    processingGroupBox->setObjectName(QStringLiteral("processingGroupBox"));
    // Same left edge and width as the other boxes of the right column. It ends at 158 + 82 = 240,
    // 3 pixels above the biography box, and holds the three check boxes.
    processingGroupBox->setGeometry(782, 158, 145, 82);
    processingGroupBox->setFocusPolicy(Qt::FocusPolicy(0));
    auto* urlLayoutGroupBox = new QGroupBox(QStringLiteral("Archive URLs"), &dialog);
    urlLayoutGroupBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    urlLayoutGroupBox->setObjectName(QStringLiteral("urlLayoutGroupBox"));
    // Ends at 84 + 70 = 154, 4 pixels above the processing box, and frames the Horizontally and
    // Vertically radio buttons.
    urlLayoutGroupBox->setGeometry(782, 84, 145, 70);
    urlLayoutGroupBox->setFocusPolicy(Qt::FocusPolicy(0));
    auto* orderingGroupBox = new QGroupBox(QStringLiteral("Ordering"), &dialog);
    orderingGroupBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    orderingGroupBox->setObjectName(QStringLiteral("orderingGroupBox"));
    // Top box of the right column, ending at 5 + 72 = 77, 7 pixels above the next. It frames the
    // First Tracklist and First Personnel radio buttons.
    orderingGroupBox->setGeometry(782, 5, 145, 72);
    orderingGroupBox->setFocusPolicy(Qt::FocusPolicy(0));
    auto* archiveUrlsGroupBox = new QGroupBox(QStringLiteral("Archive URL:"), &dialog);
    archiveUrlsGroupBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    archiveUrlsGroupBox->setObjectName(QStringLiteral("archiveUrlsGroupBox"));
    // Lowest box on the left, from 518 to 642, which leaves 16 pixels to the bottom of the 658
    // pixel dialog. It surrounds a row of small controls and, below that, the text box for the
    // addresses.
    archiveUrlsGroupBox->setGeometry(12, 518, 758, 124);
    archiveUrlsGroupBox->setFocusPolicy(Qt::FocusPolicy(0));
    auto* personnelGroupBox = new QGroupBox(QStringLiteral("Personnel:"), &dialog);
    personnelGroupBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    personnelGroupBox->setObjectName(QStringLiteral("personnelGroupBox"));
    // Ends at 401 + 117 = 518, exactly where the archive box begins, so the two frames touch
    // without overlapping.
    personnelGroupBox->setGeometry(12, 401, 758, 117);
    personnelGroupBox->setFocusPolicy(Qt::FocusPolicy(0));
    auto* playListGroupBox = new QGroupBox(QStringLiteral("Play List"), &dialog);
    playListGroupBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    playListGroupBox->setObjectName(QStringLiteral("playListGroupBox"));
    // Starts at 14, 2 pixels to the right of the two boxes below it, with the same width of 758.
    // It ends at 397, 4 pixels above the personnel box.
    playListGroupBox->setGeometry(14, 273, 758, 124);
    playListGroupBox->setFocusPolicy(Qt::FocusPolicy(0));
    auto* reviewGroupBox = new QGroupBox(QStringLiteral("Review"), &dialog);
    reviewGroupBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    reviewGroupBox->setObjectName(QStringLiteral("reviewGroupBox"));
    // Ends at 170 + 98 = 268, 5 pixels above the play list box. Its top edge at 170 lies 2 pixels
    // above the lower edge of the row of fields over it, which ends at 147 + 25 = 172; those
    // fields are created later and so are drawn over the frame.
    reviewGroupBox->setGeometry(14, 170, 758, 98);
    reviewGroupBox->setFocusPolicy(Qt::FocusPolicy(0));
    // First of the widgets that accept the Tab key. As no tab order is set, Tab follows the order
    // of creation, so the order of these blocks is the order in which the fields are filled in.
    auto* albumTitleLineEdit = new QLineEdit(QStringLiteral(""), &dialog);
    albumTitleLineEdit->setFrame(true);
    // 0x21 is Qt::AlignLeft, 0x1, with Qt::AlignTop, 0x20. The text thus sits at the top of the 25
    // pixel field, where a line edit left alone would centre it vertically.
    albumTitleLineEdit->setAlignment(Qt::Alignment(0x21));
    // Typing and pasting stop at 99 characters. The ten fields down to fromLineEdit have this
    // limit; the link text, password and copy fields further down keep QLineEdit's own of 32767.
    albumTitleLineEdit->setMaxLength(99);
    albumTitleLineEdit->setObjectName(QStringLiteral("albumTitleLineEdit"));
    // Spans 105 to 768 across and ends at 11 + 25 = 36, one pixel above the next field. The three
    // fields below share this left edge and width, which makes them one column.
    albumTitleLineEdit->setGeometry(105, 11, 663, 25);
    // 11 is Qt::StrongFocus: the field takes the focus from the Tab key and from a click, but not
    // from the mouse wheel.
    albumTitleLineEdit->setFocusPolicy(Qt::FocusPolicy(11));
    auto* coverUrlLineEdit = new QLineEdit(QStringLiteral(""), &dialog);
    coverUrlLineEdit->setFrame(true);
    coverUrlLineEdit->setAlignment(Qt::Alignment(0x21));
    coverUrlLineEdit->setMaxLength(99);
    coverUrlLineEdit->setObjectName(QStringLiteral("coverUrlLineEdit"));
    // Ends at 37 + 25 = 62, one pixel past the top of the artist field at 61. The artist field is
    // created later and lies on top in that shared line.
    coverUrlLineEdit->setGeometry(105, 37, 663, 25);
    coverUrlLineEdit->setFocusPolicy(Qt::FocusPolicy(11));
    auto* artistLineEdit = new QLineEdit(QStringLiteral(""), &dialog);
    artistLineEdit->setFrame(true);
    artistLineEdit->setAlignment(Qt::Alignment(0x21));
    artistLineEdit->setMaxLength(99);
    artistLineEdit->setObjectName(QStringLiteral("artistLineEdit"));
    // Ends at 61 + 25 = 86, which leaves 2 pixels to the album name field.
    artistLineEdit->setGeometry(105, 61, 663, 25);
    artistLineEdit->setFocusPolicy(Qt::FocusPolicy(11));
    auto* albumNameLineEdit = new QLineEdit(QStringLiteral(""), &dialog);
    albumNameLineEdit->setFrame(true);
    albumNameLineEdit->setAlignment(Qt::Alignment(0x21));
    albumNameLineEdit->setMaxLength(99);
    albumNameLineEdit->setObjectName(QStringLiteral("albumNameLineEdit"));
    // Ends at 88 + 25 = 113. The next row starts at 117 and is split into three shorter fields
    // with labels between them.
    albumNameLineEdit->setGeometry(105, 88, 663, 25);
    albumNameLineEdit->setFocusPolicy(Qt::FocusPolicy(11));
    auto* recDateLineEdit = new QLineEdit(QStringLiteral(""), &dialog);
    recDateLineEdit->setFrame(true);
    recDateLineEdit->setAlignment(Qt::Alignment(0x21));
    recDateLineEdit->setMaxLength(99);
    recDateLineEdit->setObjectName(QStringLiteral("recDateLineEdit"));
    // First field of the row at 117. It ends at 105 + 137 = 242, 5 pixels before the label of the
    // issue date.
    recDateLineEdit->setGeometry(105, 117, 137, 25);
    recDateLineEdit->setFocusPolicy(Qt::FocusPolicy(11));
    auto* issueDateLineEdit = new QLineEdit(QStringLiteral(""), &dialog);
    issueDateLineEdit->setFrame(true);
    issueDateLineEdit->setAlignment(Qt::Alignment(0x21));
    issueDateLineEdit->setMaxLength(99);
    issueDateLineEdit->setObjectName(QStringLiteral("issueDateLineEdit"));
    // Ends at 324 + 182 = 506, 10 pixels before the label that belongs to the next field.
    issueDateLineEdit->setGeometry(324, 117, 182, 25);
    issueDateLineEdit->setFocusPolicy(Qt::FocusPolicy(11));
    auto* labelLineEdit = new QLineEdit(QStringLiteral(""), &dialog);
    labelLineEdit->setFrame(true);
    labelLineEdit->setAlignment(Qt::Alignment(0x21));
    labelLineEdit->setMaxLength(99);
    labelLineEdit->setObjectName(QStringLiteral("labelLineEdit"));
    // Last field of the row, ending at 555 + 215 = 770, 2 pixels further right than the long
    // fields above, which end at 768.
    labelLineEdit->setGeometry(555, 117, 215, 25);
    labelLineEdit->setFocusPolicy(Qt::FocusPolicy(11));
    auto* formatLineEdit = new QLineEdit(QStringLiteral(""), &dialog);
    formatLineEdit->setFrame(true);
    formatLineEdit->setAlignment(Qt::Alignment(0x21));
    formatLineEdit->setMaxLength(99);
    formatLineEdit->setObjectName(QStringLiteral("formatLineEdit"));
    // Starts the row at 147, 5 pixels below the one before, which ends at 117 + 25 = 142. Its
    // label is shorter than those above, so the field begins at 79 instead of 105.
    formatLineEdit->setGeometry(79, 147, 158, 25);
    formatLineEdit->setFocusPolicy(Qt::FocusPolicy(11));
    auto* archiveSizeLineEdit = new QLineEdit(QStringLiteral(""), &dialog);
    archiveSizeLineEdit->setFrame(true);
    archiveSizeLineEdit->setAlignment(Qt::Alignment(0x21));
    archiveSizeLineEdit->setMaxLength(99);
    archiveSizeLineEdit->setObjectName(QStringLiteral("archiveSizeLineEdit"));
    // Ends at 326 + 179 = 505, one pixel before the end of the issue date field above it.
    archiveSizeLineEdit->setGeometry(326, 147, 179, 25);
    archiveSizeLineEdit->setFocusPolicy(Qt::FocusPolicy(11));
    auto* fromLineEdit = new QLineEdit(QStringLiteral(""), &dialog);
    fromLineEdit->setFrame(true);
    fromLineEdit->setAlignment(Qt::Alignment(0x21));
    fromLineEdit->setMaxLength(99);
    fromLineEdit->setObjectName(QStringLiteral("fromLineEdit"));
    // Has the same left edge and width as the label field in the row above, so the two line up
    // exactly.
    fromLineEdit->setGeometry(555, 147, 215, 25);
    fromLineEdit->setFocusPolicy(Qt::FocusPolicy(11));
    auto* reviewTextEdit = new QPlainTextEdit(QStringLiteral(""), &dialog);
    // 1 is WidgetWidth: lines are wrapped at the width of the box, so a long paragraph can be read
    // without scrolling sideways.
    reviewTextEdit->setLineWrapMode(QPlainTextEdit::LineWrapMode(1));
    // 4 is WrapAtWordBoundaryOrAnywhere: a line breaks between words where it can and inside a
    // word where it must, so a word longer than the box still stays in view.
    reviewTextEdit->setWordWrapMode(QTextOption::WrapMode(4));
    // 2 is ScrollBarAlwaysOn. As the bar is there from the start, the width left for text does not
    // change, and the text need not be wrapped anew, when the content outgrows the box.
    reviewTextEdit->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(2));
    // 1 is ScrollBarAlwaysOff. Wrapped text does not run past the right edge, so no height is
    // given up for a bar at the bottom.
    reviewTextEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy(1));
    // 6 is QFrame::StyledPanel, a frame drawn the way the current widget style draws it.
    reviewTextEdit->setFrameShape(QFrame::Shape(6));
    reviewTextEdit->setObjectName(QStringLiteral("reviewTextEdit"));
    // Lies within the review box, which spans 14 to 772 and 170 to 268: the text box spans 23 to
    // 762 and 186 to 261. The 16 pixels above it leave room for the title of the frame.
    reviewTextEdit->setGeometry(23, 186, 739, 75);
    reviewTextEdit->setFocusPolicy(Qt::FocusPolicy(11));
    auto* trackListTextEdit = new QPlainTextEdit(QStringLiteral(""), &dialog);
    trackListTextEdit->setLineWrapMode(QPlainTextEdit::LineWrapMode(1));
    trackListTextEdit->setWordWrapMode(QTextOption::WrapMode(4));
    trackListTextEdit->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(2));
    trackListTextEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy(1));
    trackListTextEdit->setFrameShape(QFrame::Shape(6));
    trackListTextEdit->setObjectName(QStringLiteral("trackListTextEdit"));
    // Ends at 291 + 96 = 387, 10 pixels above the lower edge of the play list box, and starts 18
    // pixels below its top, clear of the title.
    trackListTextEdit->setGeometry(23, 291, 739, 96);
    trackListTextEdit->setFocusPolicy(Qt::FocusPolicy(11));
    auto* personnelTextEdit = new QPlainTextEdit(QStringLiteral(""), &dialog);
    personnelTextEdit->setLineWrapMode(QPlainTextEdit::LineWrapMode(1));
    personnelTextEdit->setWordWrapMode(QTextOption::WrapMode(4));
    personnelTextEdit->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(2));
    personnelTextEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy(1));
    personnelTextEdit->setFrameShape(QFrame::Shape(6));
    personnelTextEdit->setObjectName(QStringLiteral("personnelTextEdit"));
    // Ends at 420 + 86 = 506, 12 pixels above the lower edge of the personnel box. It keeps the
    // left edge and width of the two text boxes above, though its frame starts 2 pixels further
    // left than theirs.
    personnelTextEdit->setGeometry(23, 420, 739, 86);
    personnelTextEdit->setFocusPolicy(Qt::FocusPolicy(11));
    auto* archiveUrlsTextEdit = new QPlainTextEdit(QStringLiteral(""), &dialog);
    // 0 is NoWrap, unlike in the three text boxes above: each address stays on one line, and a
    // long one runs on beyond the right edge.
    archiveUrlsTextEdit->setLineWrapMode(QPlainTextEdit::LineWrapMode(0));
    // Has no visible effect while line wrapping is off; it would count again if the mode above
    // were changed to wrap at the widget's width.
    archiveUrlsTextEdit->setWordWrapMode(QTextOption::WrapMode(4));
    archiveUrlsTextEdit->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(2));
    // With wrapping off and this bar hidden as well, the end of a long line is reached by moving
    // the text cursor there.
    archiveUrlsTextEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy(1));
    archiveUrlsTextEdit->setFrameShape(QFrame::Shape(6));
    archiveUrlsTextEdit->setObjectName(QStringLiteral("archiveUrlsTextEdit"));
    // Starts 40 pixels below the top of its frame, where the other text boxes start 16 to 19 below
    // theirs. The space between holds the password, preview and link text controls, the lowest of
    // which end at 555, 3 pixels above this box.
    archiveUrlsTextEdit->setGeometry(23, 558, 739, 74);
    archiveUrlsTextEdit->setFocusPolicy(Qt::FocusPolicy(11));
    auto* saveLanternSquarePushButton =
        new QPushButton(QStringLiteral("Save (Lantern Square))"), &dialog);
    // A push button with a QDialog as parent is auto-default from the start, so true repeats what
    // Qt does. Such a button is the one Enter presses while it has the focus.
    saveLanternSquarePushButton->setAutoDefault(true);
    saveLanternSquarePushButton->setObjectName(QStringLiteral("saveLanternSquarePushButton"));
    // Begins 12 pixels below the biography box, which ends at 518. The two save buttons and Exit
    // share the left edge at 791 and the size of 130 by 25.
    saveLanternSquarePushButton->setGeometry(791, 530, 130, 25);
    saveLanternSquarePushButton->setFocusPolicy(Qt::FocusPolicy(11));
    auto* exitPushButton = new QPushButton(QStringLiteral("Exit"), &dialog);
    exitPushButton->setAutoDefault(true);
    exitPushButton->setObjectName(QStringLiteral("exitPushButton"));
    // Ends at 616 + 25 = 641, almost level with the archive box on the left, which ends at 642.
    // The gap of 24 pixels above it sets it apart from the save buttons, which have 12 between
    // them.
    exitPushButton->setGeometry(791, 616, 130, 25);
    exitPushButton->setFocusPolicy(Qt::FocusPolicy(11));
    // The labels are not tied to their fields by setBuddy; they belong together by position alone.
    // A field that is moved needs its label moved by hand too.
    auto* albumTitleLabel = new QLabel(QStringLiteral("Album Title:"), &dialog);
    // The text is shown as it is written. Left to its default, QLabel would look for markup in it
    // and might lay it out as rich text.
    albumTitleLabel->setTextFormat(Qt::PlainText);
    // With wrapping on, a text wider than the label goes on in a second line, for which a height
    // of 14 pixels has no room. A longer text or a larger font therefore needs a wider label, or
    // its last word drops out of sight.
    albumTitleLabel->setWordWrap(true);
    // Left and top again, as in the fields. The place of the text is thus decided by the label's y
    // alone and not by its height.
    albumTitleLabel->setAlignment(Qt::Alignment(0x21));
    albumTitleLabel->setObjectName(QStringLiteral("albumTitleLabel"));
    // Ends at 26 + 67 = 93, 12 pixels before its field, and starts 3 pixels below the top of the
    // field, so that the two texts stand roughly level.
    albumTitleLabel->setGeometry(26, 14, 67, 14);
    albumTitleLabel->setFocusPolicy(Qt::FocusPolicy(0));
    auto* coverUrlLabel = new QLabel(QStringLiteral("Cover URL :"), &dialog);
    coverUrlLabel->setTextFormat(Qt::PlainText);
    coverUrlLabel->setWordWrap(true);
    coverUrlLabel->setAlignment(Qt::Alignment(0x21));
    coverUrlLabel->setObjectName(QStringLiteral("coverUrlLabel"));
    // Ends at 96, 9 pixels before the field, and starts 2 pixels below the top of the field at 37.
    coverUrlLabel->setGeometry(26, 39, 70, 14);
    coverUrlLabel->setFocusPolicy(Qt::FocusPolicy(0));
    auto* artistLabel = new QLabel(QStringLiteral("Artist:"), &dialog);
    artistLabel->setTextFormat(Qt::PlainText);
    artistLabel->setWordWrap(true);
    artistLabel->setAlignment(Qt::Alignment(0x21));
    artistLabel->setObjectName(QStringLiteral("artistLabel"));
    // Just 32 pixels wide, fitted to the short word. It still starts at 26, so the labels of this
    // column form a straight left edge.
    artistLabel->setGeometry(26, 65, 32, 14);
    artistLabel->setFocusPolicy(Qt::FocusPolicy(0));
    auto* albumNameLabel = new QLabel(QStringLiteral("Album Name:"), &dialog);
    albumNameLabel->setTextFormat(Qt::PlainText);
    albumNameLabel->setWordWrap(true);
    albumNameLabel->setAlignment(Qt::Alignment(0x21));
    albumNameLabel->setObjectName(QStringLiteral("albumNameLabel"));
    // The widest label of the column: 26 + 75 = 101 leaves 4 pixels before the fields at 105, so
    // there is hardly room for a longer text here.
    albumNameLabel->setGeometry(26, 91, 75, 14);
    albumNameLabel->setFocusPolicy(Qt::FocusPolicy(0));
    auto* recDateLabel = new QLabel(QStringLiteral("Rec. Date:"), &dialog);
    recDateLabel->setTextFormat(Qt::PlainText);
    recDateLabel->setWordWrap(true);
    recDateLabel->setAlignment(Qt::Alignment(0x21));
    recDateLabel->setObjectName(QStringLiteral("recDateLabel"));
    // Starts 6 pixels below the top of its field at 117, a little lower than the labels of the
    // long fields, which start 2 to 4 below theirs.
    recDateLabel->setGeometry(26, 123, 67, 14);
    recDateLabel->setFocusPolicy(Qt::FocusPolicy(0));
    auto* issueDateLabel = new QLabel(QStringLiteral("Issue Date:"), &dialog);
    issueDateLabel->setTextFormat(Qt::PlainText);
    issueDateLabel->setWordWrap(true);
    issueDateLabel->setAlignment(Qt::Alignment(0x21));
    issueDateLabel->setObjectName(QStringLiteral("issueDateLabel"));
    // Fits between two fields: the recording date ends at 242 and the issue date starts at 324,
    // while the label spans 247 to 312.
    issueDateLabel->setGeometry(247, 123, 65, 14);
    issueDateLabel->setFocusPolicy(Qt::FocusPolicy(0));
    auto* labelLabel = new QLabel(QStringLiteral("Label:"), &dialog);
    labelLabel->setTextFormat(Qt::PlainText);
    labelLabel->setWordWrap(true);
    labelLabel->setAlignment(Qt::Alignment(0x21));
    labelLabel->setObjectName(QStringLiteral("labelLabel"));
    // Spans 516 to 551 in the gap from 506 to 555 between the issue date and label fields.
    labelLabel->setGeometry(516, 123, 35, 14);
    labelLabel->setFocusPolicy(Qt::FocusPolicy(0));
    auto* formatLabel = new QLabel(QStringLiteral("Format:"), &dialog);
    formatLabel->setTextFormat(Qt::PlainText);
    formatLabel->setWordWrap(true);
    formatLabel->setAlignment(Qt::Alignment(0x21));
    formatLabel->setObjectName(QStringLiteral("formatLabel"));
    // Ends at 26 + 42 = 68, 11 pixels before its field at 79, which is the reason that field can
    // start further left than the ones above.
    formatLabel->setGeometry(26, 149, 42, 14);
    formatLabel->setFocusPolicy(Qt::FocusPolicy(0));
    auto* archiveSizeLabel = new QLabel(QStringLiteral("Archive Size:"), &dialog);
    archiveSizeLabel->setTextFormat(Qt::PlainText);
    archiveSizeLabel->setWordWrap(true);
    archiveSizeLabel->setAlignment(Qt::Alignment(0x21));
    archiveSizeLabel->setObjectName(QStringLiteral("archiveSizeLabel"));
    // Spans 243 to 317, between the format field, which ends at 237, and the archive size field,
    // which starts at 326.
    archiveSizeLabel->setGeometry(243, 149, 74, 14);
    archiveSizeLabel->setFocusPolicy(Qt::FocusPolicy(0));
    auto* fromLabel = new QLabel(QStringLiteral("From:"), &dialog);
    fromLabel->setTextFormat(Qt::PlainText);
    fromLabel->setWordWrap(true);
    fromLabel->setAlignment(Qt::Alignment(0x21));
    fromLabel->setObjectName(QStringLiteral("fromLabel"));
    // Shares its left edge at 516 with the label above it and ends at 548, 7 pixels before the
    // field.
    fromLabel->setGeometry(516, 149, 32, 14);
    fromLabel->setFocusPolicy(Qt::FocusPolicy(0));
    auto* dummyPushButton = new QPushButton(QStringLiteral("DUMMY"), &dialog);
    dummyPushButton->setAutoDefault(true);
    // Makes this the dialog's default button, the one that Enter is meant for unless an
    // auto-default button has the focus. Since the button is hidden below, the role lies with a
    // control that the user cannot see, and not with one of the save buttons.
    dummyPushButton->setDefault(true);
    dummyPushButton->setObjectName(QStringLiteral("dummyPushButton"));
    // Lies within the area of the name list, which spans 791 to 917 and 264 to 485. The place does
    // not matter while the button is hidden; it is kept so that the widget matches the form's.
    dummyPushButton->setGeometry(800, 427, 88, 25);
    dummyPushButton->setFocusPolicy(Qt::FocusPolicy(2));
    // Children appear together with their dialog unless they were hidden explicitly, so this has
    // to be said before exec() shows the window.
    dummyPushButton->hide();
    auto* saveCorvidHallPushButton = new QPushButton(QStringLiteral("Save (Corvid Hall)"), &dialog);
    saveCorvidHallPushButton->setAutoDefault(true);
    saveCorvidHallPushButton->setObjectName(QStringLiteral("saveCorvidHallPushButton"));
    // Starts 12 pixels below the first save button, which ends at 530 + 25 = 555.
    saveCorvidHallPushButton->setGeometry(791, 567, 130, 25);
    saveCorvidHallPushButton->setFocusPolicy(Qt::FocusPolicy(11));
    // The one line edit that starts with text, which is Russian for enjoy listening. Its 24
    // characters are well within the default limit, as this field sets none of its own.
    auto* linkTextLineEdit = new QLineEdit(QStringLiteral("Приятного прослушивания!"), &dialog);
    linkTextLineEdit->setFrame(true);
    linkTextLineEdit->setAlignment(Qt::Alignment(0x21));
    linkTextLineEdit->setObjectName(QStringLiteral("linkTextLineEdit"));
    // Ends at 579 + 182 = 761, one pixel before the right edge of the text box below. At 21 pixels
    // it is lower than the fields at the top, which are 25, and it leaves 5 pixels to that text
    // box.
    linkTextLineEdit->setGeometry(579, 532, 182, 21);
    linkTextLineEdit->setFocusPolicy(Qt::FocusPolicy(11));
    auto* linkTextLabel = new QLabel(QStringLiteral("The visual Text of Reference:"), &dialog);
    linkTextLabel->setTextFormat(Qt::PlainText);
    linkTextLabel->setWordWrap(true);
    linkTextLabel->setAlignment(Qt::Alignment(0x21));
    linkTextLabel->setObjectName(QStringLiteral("linkTextLabel"));
    // Spans 403 to 571 in the gap between the preview button, which ends at 396, and the field at
    // 579.
    linkTextLabel->setGeometry(403, 536, 168, 14);
    linkTextLabel->setFocusPolicy(Qt::FocusPolicy(0));
    // The four radio buttons form two pairs, this one with First Personnel and Horizontally with
    // Vertically. The pairs are shown by the frames around them; to Qt all four are simply
    // children of the same dialog.
    auto* firstTracklistRadioButton = new QRadioButton(QStringLiteral("First Tracklist"), &dialog);
    // Needed on each radio button because they share a parent. With auto-exclusion on, Qt would
    // treat all four as one group, and checking Horizontally further down would uncheck this one.
    // With it off, nothing here unchecks the other button of a pair on a click; this program just
    // shows the form and ends.
    firstTracklistRadioButton->setAutoExclusive(false);
    firstTracklistRadioButton->setChecked(true);
    firstTracklistRadioButton->setObjectName(QStringLiteral("firstTracklistRadioButton"));
    // Ends at 32 + 18 = 50, 3 pixels above its partner at 53. The other pair has the same step of
    // 21 pixels, from 109 to 130.
    firstTracklistRadioButton->setGeometry(795, 32, 100, 18);
    // 2 is Qt::ClickFocus: a click gives the button the focus, but Tab passes it by, so the
    // keyboard goes from the link text field straight to the password field.
    firstTracklistRadioButton->setFocusPolicy(Qt::FocusPolicy(2));
    auto* firstPersonnelRadioButton = new QRadioButton(QStringLiteral("First Personnel"), &dialog);
    firstPersonnelRadioButton->setAutoExclusive(false);
    firstPersonnelRadioButton->setChecked(false);
    firstPersonnelRadioButton->setObjectName(QStringLiteral("firstPersonnelRadioButton"));
    // Ends at 53 + 18 = 71, 6 pixels above the lower edge of the ordering box. The buttons are as
    // wide as their text needs, 109 here and 100 above.
    firstPersonnelRadioButton->setGeometry(795, 53, 109, 18);
    firstPersonnelRadioButton->setFocusPolicy(Qt::FocusPolicy(2));
    auto* horizontallyRadioButton = new QRadioButton(QStringLiteral("Horizontally"), &dialog);
    horizontallyRadioButton->setAutoExclusive(false);
    // The second button that is checked at the same time, one for each pair. This state is
    // possible because auto-exclusion is off for both.
    horizontallyRadioButton->setChecked(true);
    horizontallyRadioButton->setObjectName(QStringLiteral("horizontallyRadioButton"));
    // Starts 25 pixels below the top of its frame at 84, close to the 27 of the first pair.
    horizontallyRadioButton->setGeometry(795, 109, 91, 18);
    horizontallyRadioButton->setFocusPolicy(Qt::FocusPolicy(2));
    auto* verticallyRadioButton = new QRadioButton(QStringLiteral("Vertically"), &dialog);
    verticallyRadioButton->setAutoExclusive(false);
    verticallyRadioButton->setChecked(false);
    verticallyRadioButton->setObjectName(QStringLiteral("verticallyRadioButton"));
    // Ends at 130 + 18 = 148, 6 pixels above the lower edge of the frame, the same distance as in
    // the ordering box.
    verticallyRadioButton->setGeometry(795, 130, 77, 18);
    verticallyRadioButton->setFocusPolicy(Qt::FocusPolicy(2));
    // Created after the text boxes and the link text, although it stands furthest left in its row.
    // Tab therefore comes here after the link text and not before it.
    auto* passwordLineEdit = new QLineEdit(QStringLiteral(""), &dialog);
    passwordLineEdit->setFrame(true);
    passwordLineEdit->setAlignment(Qt::Alignment(0x21));
    passwordLineEdit->setObjectName(QStringLiteral("passwordLineEdit"));
    // Ends at 210 + 86 = 296, 9 pixels before the preview button, and at 532 + 23 = 555, 3 pixels
    // above the text box for the addresses.
    passwordLineEdit->setGeometry(210, 532, 86, 23);
    passwordLineEdit->setFocusPolicy(Qt::FocusPolicy(11));
    auto* passwordLabel = new QLabel(QStringLiteral("Password (if exist):"), &dialog);
    passwordLabel->setTextFormat(Qt::PlainText);
    passwordLabel->setWordWrap(true);
    passwordLabel->setAlignment(Qt::Alignment(0x21));
    passwordLabel->setObjectName(QStringLiteral("passwordLabel"));
    // Spans 109 to 204, 6 pixels before its field. It starts 4 pixels below the top of the field,
    // like the label of the link text in the same row.
    passwordLabel->setGeometry(109, 536, 95, 14);
    passwordLabel->setFocusPolicy(Qt::FocusPolicy(0));
    auto* emphasizeReviewCheckBox = new QCheckBox(QStringLiteral("In Review"), &dialog);
    // The three check boxes of this frame are independent of each other and all start checked.
    emphasizeReviewCheckBox->setChecked(true);
    emphasizeReviewCheckBox->setObjectName(QStringLiteral("emphasizeReviewCheckBox"));
    // Ends at 182 + 18 = 200, exactly where the next check box begins.
    emphasizeReviewCheckBox->setGeometry(795, 182, 77, 18);
    emphasizeReviewCheckBox->setFocusPolicy(Qt::FocusPolicy(11));
    auto* emphasizeTrackListCheckBox = new QCheckBox(QStringLiteral("In Track List"), &dialog);
    emphasizeTrackListCheckBox->setChecked(true);
    emphasizeTrackListCheckBox->setObjectName(QStringLiteral("emphasizeTrackListCheckBox"));
    // Ends at 218, one pixel before the third check box. The steps are 18 and 19 pixels, tighter
    // than the 21 of the radio buttons, so that three rows fit into a frame 82 pixels high.
    emphasizeTrackListCheckBox->setGeometry(795, 200, 91, 18);
    emphasizeTrackListCheckBox->setFocusPolicy(Qt::FocusPolicy(11));
    auto* emphasizePersonnelCheckBox = new QCheckBox(QStringLiteral("In Personnel"), &dialog);
    emphasizePersonnelCheckBox->setChecked(true);
    emphasizePersonnelCheckBox->setObjectName(QStringLiteral("emphasizePersonnelCheckBox"));
    // Ends at 219 + 18 = 237, 3 pixels above the lower edge of the frame at 240.
    emphasizePersonnelCheckBox->setGeometry(795, 219, 88, 18);
    emphasizePersonnelCheckBox->setFocusPolicy(Qt::FocusPolicy(11));
    auto* addBiographyPushButton = new QPushButton(QStringLiteral("Add"), &dialog);
    addBiographyPushButton->setAutoDefault(true);
    addBiographyPushButton->setObjectName(QStringLiteral("addBiographyPushButton"));
    // Starts 7 pixels below the name list, which ends at 264 + 221 = 485, and ends at 511, still
    // inside the frame. At 53 by 19 it is smaller than the other buttons, which leaves room for
    // the check box beside it.
    addBiographyPushButton->setGeometry(796, 492, 53, 19);
    // Takes the focus from a click but not from Tab, as the name list does; the two are operated
    // with the mouse.
    addBiographyPushButton->setFocusPolicy(Qt::FocusPolicy(2));
    // The one widget with real content: it holds 1,000 items, where the others hold a short text
    // or none, so its cost grows with the number of names and theirs does not.
    auto* biographyListView = new QListWidget(&dialog);
    biographyListView->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the view take the height of one row as the height of all instead of measuring each of
    // the 1,000. It is right only as long as the rows really are equally high, and it is set
    // before the items are added.
    biographyListView->setUniformItemSizes(true);
    // 0 is ScrollBarAsNeeded: the bar appears because 1,000 rows do not fit into 221 pixels, and a
    // short list would be shown without it.
    biographyListView->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(0));
    biographyListView->setFrameShape(QFrame::Shape(6));
    // The list of strings is a temporary that goes away after this statement; the widget keeps its
    // own items, which share the text.
    biographyListView->addItems(ListedNames());
    // The items keep the order in which they were added. With sorting on, the widget would order
    // them itself, work that the sorted list makes needless.
    biographyListView->setSortingEnabled(false);
    biographyListView->setObjectName(QStringLiteral("biographyListView"));
    // Spans 791 to 917 and 264 to 485 within the biography box. The hidden dummy button and copy
    // field lie in the same area.
    biographyListView->setGeometry(791, 264, 126, 221);
    biographyListView->setFocusPolicy(Qt::FocusPolicy(2));
    auto* copyLineEdit = new QLineEdit(QStringLiteral(""), &dialog);
    copyLineEdit->setFrame(true);
    copyLineEdit->setAlignment(Qt::Alignment(0x21));
    copyLineEdit->setObjectName(QStringLiteral("copyLineEdit"));
    // Spans 807 to 877 and 378 to 403, in the middle of the name list. It is created after the
    // list and so lies above it: if shown, it would cover several names.
    copyLineEdit->setGeometry(807, 378, 70, 25);
    copyLineEdit->setFocusPolicy(Qt::FocusPolicy(2));
    // Keeps the field out of sight when the dialog is shown. It still exists and is created like
    // the others, so its cost counts in the measured start.
    copyLineEdit->hide();
    auto* autolinkCheckBox = new QCheckBox(QStringLiteral("Use"), &dialog);
    autolinkCheckBox->setChecked(true);
    autolinkCheckBox->setObjectName(QStringLiteral("autolinkCheckBox"));
    // Stands in one row with the Add button, both starting at 492. It begins 23 pixels after the
    // end of the button at 849 and ends at 918, one pixel beyond the list.
    autolinkCheckBox->setGeometry(872, 492, 46, 18);
    autolinkCheckBox->setFocusPolicy(Qt::FocusPolicy(11));
    auto* previewPushButton = new QPushButton(QStringLiteral("Preview"), &dialog);
    // The one button here that gives up the auto-default role it gets from its parent, so Enter
    // does not come to press it.
    previewPushButton->setAutoDefault(false);
    previewPushButton->setObjectName(QStringLiteral("previewPushButton"));
    // Spans 305 to 396 between the password field and the label of the link text. It ends at 555,
    // like the password field beside it.
    previewPushButton->setGeometry(305, 530, 91, 25);
    // 0 is Qt::NoFocus: a click presses the button but leaves the focus, and with it the text
    // cursor, in the field where the user was typing.
    previewPushButton->setFocusPolicy(Qt::FocusPolicy(0));
    // Made once the widgets exist and before exec(), which does not return until the dialog is
    // closed; anything set up after that call would come too late. Declared after the dialog, it
    // is destroyed before it.
    const QuitWhenIdle quit(dialog);
    // Shows the dialog and runs its event loop until it is closed. The dialog's result becomes the
    // exit code of the process: 0 when it was rejected, 1 when it was accepted.
    return dialog.exec();
}
