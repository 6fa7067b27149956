#pragma once
// What the introduction sets up before its window: its names and icon, and the Vietnamese of Qt's
// own texts (the month names of its calendar among them), whatever the system's language.
class QApplication;

void PrepareIntroApplication(QApplication& application);
