#ifndef RESIZEDLG_H
#define RESIZEDLG_H

#include "carvingoptions.h"
#include "sizeentry.h"
#include "targetrange.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QSize>

class PercentSpinBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class SliderSpinBox;

// Asks for the new image size, by hand or by an aspect-ratio preset that is
// either grown (Maximize) or shrunk (Minimize) into, and how much of the
// change seam carving makes (the rest is scaled). Created once and reused:
// each use calls setTargetRange, setImageSize, setSuggestedSize and exec,
// and reads targetSize and carvingOptions after OK. Meanwhile it tells of
// every size it shows, for a live preview the user can switch off.
//
// A size typed below what the Important marks allow stays: the dialog says
// how far the marks allow and offers to carve that far and scale the rest;
// OK waits for that choice or a larger size.
//
// The size may be typed in percent of the picture's, and one side typed may
// set the other in proportion; the pixel fields hold the size all the same,
// and the rules above act on them. Both choices stay for the dialog's life.
class ResizeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ResizeDlg(QWidget *parent = nullptr);
    ~ResizeDlg() override;

    void setImageSize(int width, int height);
    void setSuggestedSize(int width, int height);
    // The sizes the important marks allow carving to; the presets and the
    // suggestion never go below them. Takes effect at the next setImageSize.
    void setTargetRange(const TargetRange &range);
    // The smallest size the marks allow at the width shown.
    QSize minimumTargetSize() const;
    // The width and height chosen.
    QSize targetSize() const;
    // The share carved in percent; kept from one use to the next.
    int amount() const;
    void setAmount(int percent);
    // How the chosen size is reached, the energy left at its default: the
    // amount, and the marks' limit when the carving stops there and the
    // scale does the rest.
    CarvingOptions carvingOptions() const;
    // Whether the size shown is below what the marks allow for the share carved.
    bool belowMarks() const;
    void setLivePreview(bool on);
    bool livePreview() const;
    // Shows that a preview is being computed.
    void setPreviewBusy(bool busy);
    bool previewBusy() const;
    bool inPercent() const;
    bool keepsProportions() const;

    QSpinBox *widthSpin;
    QSpinBox *heightSpin;
    // In the pixel fields' place while the unit is percent.
    PercentSpinBox *widthPercentSpin;
    PercentSpinBox *heightPercentSpin;
    // Pixels (the first item) or percent.
    QComboBox *unitCombo;
    QCheckBox *keepProportionsBox;
    QComboBox *presetCombo;
    QPushButton *maximizeBtn;
    QPushButton *minimizeBtn;
    QCheckBox *livePreviewBox;
    SliderSpinBox *amountBox;
    // Shown below the marks' limit only, beside the side concerned.
    QLabel *widthNote;
    QLabel *heightNote;
    QCheckBox *scaleBelowMarksBox;

signals:
    // Once for each new pair of values, also when a preset sets both.
    void targetSizeChanged(const QSize &size);
    // The amount, or the way below the marks' limit, changed.
    void carvingOptionsChanged();
    void livePreviewToggled(bool on);
    // Where the dialog is on screen, frame included, whenever it shows,
    // moves or changes size: the preview keeps clear of it.
    void frameChanged(const QRect &frame);

public slots:
    void currentIndexChanged(int index);
    void updateSize();

private slots:
    void updateMarksNote();
    void showUnit();
    void keepProportionsToggled(bool on);

protected:
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setSpinValues(const QSize &size);
    // Moves the shown dialog back inside its screen's available area.
    void keepOnScreen();
    // The pair of values shown changed: the notes and the preview follow.
    void spinValueChanged();
    // A side typed in pixels; with the proportions kept, the other follows.
    void sideTyped(Qt::Orientation side);
    void percentTyped(PercentSpinBox *percentSpin);
    // The percent fields show the pixel values, but for the one being typed in.
    void showPercent();
    void setTabChain(const QList<QWidget *> &chain);

    QProgressBar *busyBar;
    QPushButton *okButton;
    bool settingValues = false;
    PercentSpinBox *typedPercent = nullptr;
    QSize shownSize;
    SizeEntry entry;

    TargetRange range;
    QSize imageSize;
    QSize suggestedSize;
    // Aspect ratios, larger number first.
    QList<QPair<int, int>> presets;
};

#endif
