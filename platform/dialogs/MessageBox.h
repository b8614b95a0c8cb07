// Modal message boxes with one OK button: an information box under the
// standard Polish title for information, and the application's error box
// under the application's title.
#pragma once

#include <QString>

class QWidget;

// The application's title: shown on its error boxes.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// The standard title of information boxes. Qt's own translations have no
// word for it, so it is ours.
QString InformationTitle();

// Both return when the user has closed the box.
void ShowInformationBox(QWidget* parent, const QString& text);
void ShowErrorBox(QWidget* parent, const QString& text);
