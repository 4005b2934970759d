#pragma once
// The route redistribution rules: one row per source and destination
// protocol with the route type, the metric and, into BGP, a route map.
// The entry area follows the destination protocol (metric bound, route
// types offered, map name). Reads and writes run asynchronously; the
// window keeps no ready flag.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TListView;
class TRadioButton;
class TStaticText;

// The redistribution table's objects.
enum RouteRedistributColumn {
    rrSourceProtocol,
    rrDestinationProtocol,
    rrType,
    rrMetric,
    rrStatus,
    rrMapName,
    RouteRedistributColumnCount
};

class TRouteRedistributForm : public TFeatureForm {
public:
    explicit TRouteRedistributForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Changing(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void EditBtnClick(TObject* Sender);
    void AddBtnClick(TObject* Sender);
    void DeleteBtnClick(TObject* Sender);
    void RadioButton1Click(TObject* Sender);
    void Src_ComboBoxChange(TObject* Sender);
    void CloseBtnClick(TObject* Sender);
    // Empties the entry area.
    void ResetEntry();
    // False (after the message, with the focus on the metric) when the
    // metric exceeds the destination protocol's bound.
    bool CheckMetricBound();
    // False (after the message) unless both protocols, and when typeToo a
    // type, are chosen.
    bool CheckRuleChosen(bool typeToo);

    TListView* ListView1;
    TStaticText* StaticText1;
    TLabel* Label1;
    TComboBox* DST_ComboBox;
    TLabel* Label2;
    TComboBox* Src_ComboBox;
    TLabel* Label5;
    TEdit* MetricEdit;
    TLabel* Label4;
    TEdit* MapNameEdit;
    TComboBox* StComboBox;
    TGroupBox* GroupBox2;
    TRadioButton* RadioButtons[10];  // RadioButton1 .. RadioButton10: type values 1 .. 10
    TComboBox* ComboBox3;
    TButton* RefreshBtn;
    TButton* EditBtn;
    TButton* AddBtn;
    TButton* DeleteBtn;
    TButton* CloseBtn;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* RouteRedistRequest = nullptr;

private:
    void NoRowButtons();
    void ShowRowCount();
    void ShowCaughtFailure(const std::exception& error);
};

extern TRouteRedistributForm* RouteRedistributForm;

// Layer 3 > Route Redistribution Table.
void RouteRedistributionTable1Click(TObject* Sender);
