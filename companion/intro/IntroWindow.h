#pragma once
// The introduction's window: one page at a time, each with its title, picture and text, and the
// buttons (or arrow keys) to go back and forth; Esc or "Đóng" ends the introduction.
#include "GradientPanel.h"
#include "IntroPage.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class IntroPicture;

class IntroWindow : public GradientPanel
{
    Q_OBJECT
public:
    explicit IntroWindow(const QList<IntroPage>& pages, QWidget* parent = nullptr);

    int currentPage() const;
    int pageCount() const;
    void showPage(int index);

private:
    QStackedWidget* m_pages;
    QList<IntroPicture*> m_pictures;
    QLabel* m_position;
    QPushButton* m_previous;
    QPushButton* m_next;
};
