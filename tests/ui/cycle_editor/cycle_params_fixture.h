// The cycle editor opened on its Parameters page from the builder's Cycles page, with the
// page, its chooser, the parameter editor and its page at hand.
#pragma once

#include "../cycle_builder/cycle_fixture.h"

#include "ui/cycle_editor/cycle_params_tab.h"
#include "ui/cycle_editor/param_tab.h"

class CycleParamsTest : public CycleBuilderTest {
protected:
    static CycleParamsTab& params_page() { return dynamic_cast<CycleParamsTab&>(*editor().pages.at(1)); }
    static ParamModal& param_modal() { return params_page().param_modal; }
    static ParamTab& param_page() { return dynamic_cast<ParamTab&>(*param_modal().pages.at(0)); }
    static NewParamModal& chooser() { return params_page().new_param_modal; }
    static ReorderListModal& reorder_list() { return params_page().reorder_modal; }
    static Json::Value params() { return probing_app()->edited_cycle()["params"]; }
    // The parameters' "comment"s in order.
    static std::vector<std::string> comments()
    {
        std::vector<std::string> texts;
        for (const Json::Value& p : params())
            texts.push_back(p["comment"].asString());
        return texts;
    }
    // "New" in the chooser: the editor open on an empty parameter.
    static void open_new_parameter()
    {
        drv::click(params_page().add_button);
        drv::click(chooser().m_ok_button);
        drv::pump();
    }
    // Drags the parameter editor's vertical bar so that the control of its page lies near the
    // top of the page area, as a user scrolls to it.
    static void reveal(const CWnd& control)
    {
        CScrollBar& bar = param_modal().vertical_bar;
        if (!shown(bar))
            return;
        CRect rect;
        control.GetWindowRect(&rect);
        param_page().ScreenToClient(&rect);
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_ALL;
        bar.GetScrollInfo(&info, SIF_ALL);
        const int target = std::max(info.nMin, std::min<int>(rect.top + param_page().vertical_scroll - 8,
                                                             info.nMax - static_cast<int>(info.nPage)));
        drv::scroll(bar, SB_THUMBPOSITION, target);
    }
    static void param_click(CWnd& control)
    {
        reveal(control);
        drv::click(control);
    }
    static void param_choose(CWnd& combo, const std::wstring& text)
    {
        reveal(combo);
        drv::choose(combo, text);
    }
    static void param_type(CWnd& edit, const std::wstring& text)
    {
        reveal(edit);
        drv::type(edit, text);
    }
    // The text typed and committed by leaving the edit.
    static void commit(CWnd& edit, const std::wstring& text)
    {
        param_type(edit, text);
        drv::leave(edit);
        drv::pump();
    }
    // A builder run whose definition holds `cycles` (JSON text), the first cycle opened on the
    // Parameters page, then `step`.
    static void params_run(const std::string& cycles, const std::function<void()>& step)
    {
        run_with_cycles(L"Params Control", parse_json_text(cycles), [&] {
            const Json::Value list = parse_json_text(cycles);
            open_cycle(list[0]["num_id"].asInt());
            drv::select_tab(editor().tabs, L"Parameters");
            drv::pump();
            step();
            if (shown(param_modal())) {
                drv::boxes.answer(IDOK);
                drv::click(param_modal().cancel_button);
            }
        });
    }
};

// Two cycles: the edited one with a required float, a dropdown and a string parameter; the
// other with a parameter the first lacks and one it has.
inline const char* const two_cycles_with_params = R"([
  {"num_id":50001,"id":"probe","type":"inspection","name":"Probe","strategy":"point_one_axis","description":"",
   "image":"","outputStart":"","outputEnd":"","validation":{"validation_scrap":"","validation_remachining":"",
   "validation_within":""},"params":[
    {"num_id":2,"name_id":"x1_axis","comment":"X1-Axis","formatting":"X[{x1_axis}]","valueType":"float",
     "valueFormatting":"float","required":true,"info":"","img":"","defaultValue":1.5,
     "limit":{"min":-5.0,"max":5.0},"state":"default","conditions":[],"options":[]},
    {"num_id":3,"name_id":"mode","comment":"Mode","formatting":"M[{mode}]","valueType":"dropdown",
     "valueFormatting":"int","required":false,"info":"mode_info","img":"","defaultValue":1,"state":"hidden",
     "always_outputted":true,"conditions":[{"num_id":2,"expression1":"{x1_axis}","expression2":"0","equality":">"}],
     "options":[{"num_id":2,"name":"Fast","value":1,"linked_value_options":[
        {"num_id":2,"id":"x1_axis","optional":false,"enabled":false,"visible":true}]},
      {"num_id":3,"name":"Slow","value":2,"linked_value_options":[]}]},
    {"num_id":4,"name_id":"label","comment":"Label","formatting":"","valueType":"string","valueFormatting":"string",
     "required":false,"info":"","img":"","defaultValue":"abc","state":"default","conditions":[],"options":[]}]},
  {"num_id":50002,"id":"other","type":"datum","name":"Other","strategy":"point_one_axis","description":"",
   "image":"","outputStart":"","outputEnd":"","validation":{"validation_scrap":"","validation_remachining":"",
   "validation_within":""},"params":[
    {"num_id":7,"name_id":"feed","comment":"Feed","formatting":"F[{feed}]","valueType":"float",
     "valueFormatting":"float","required":false,"info":"","img":"","defaultValue":200.0,
     "limit":{"min":0.0,"max":1000.0},"state":"default","conditions":[],"options":[]},
    {"num_id":8,"name_id":"label","comment":"Other label","formatting":"","valueType":"string",
     "valueFormatting":"string","required":false,"info":"","img":"","defaultValue":"","state":"default",
     "conditions":[],"options":[]}]}])";
