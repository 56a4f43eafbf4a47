// The result window's tool bar images, compiled into the program as XPM arrays,
// and the square of one colour that stands for the "Color" action.
#pragma once

#include <QColor>
#include <QIcon>

extern const char* const filenew[];
extern const char* const fileopen[];
extern const char* const filesave[];
extern const char* const fileprint[];
extern const char* const editundo[];
extern const char* const editredo[];
extern const char* const editcopy[];
extern const char* const editcut[];
extern const char* const editpaste[];
extern const char* const textbold[];
extern const char* const textitalic[];
extern const char* const textunder[];
extern const char* const textleft[];
extern const char* const textcenter[];
extern const char* const textright[];
extern const char* const textjustify[];

// A 16 x 16 pixmap filled with one colour, as an icon.
QIcon colorIcon(const QColor& color);
