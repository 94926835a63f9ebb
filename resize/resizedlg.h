#ifndef RESIZEDLG_H
#define RESIZEDLG_H

#include <QDialog>
#include <QList>
#include <QPair>
#include <QSize>

class QComboBox;
class QPushButton;
class QSpinBox;

// Asks for the new image size, by hand or by an aspect-ratio preset that is
// either grown (Maximize) or shrunk (Minimize) into. Created once and reused:
// each use calls setMinimumTargetSize, setImageSize, setSuggestedSize and
// exec, and reads targetSize after OK.
class ResizeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ResizeDlg(QWidget *parent = nullptr);

    void setImageSize(int width, int height);
    void setSuggestedSize(int width, int height);
    // Extent of the important marks; the spin boxes never go below it, nor
    // below 1. Takes effect at the next setImageSize.
    void setMinimumTargetSize(const QSize &size);
    // The width and height chosen.
    QSize targetSize() const;

    QSpinBox *widthSpin;
    QSpinBox *heightSpin;
    QComboBox *presetCombo;
    QPushButton *maximizeBtn;
    QPushButton *minimizeBtn;

public slots:
    void currentIndexChanged(int index);
    void updateSize();

private:
    void setSpinValues(const QSize &size);

    QSize minimumTargetSize;
    QSize imageSize;
    QSize suggestedSize;
    // Aspect ratios, larger number first.
    QList<QPair<int, int>> presets;
};

#endif
