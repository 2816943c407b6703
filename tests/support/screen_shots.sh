#!/usr/bin/env bash
# Takes a picture of every pad, function page, popup, panel and box the
# calculator shows, through the headless driver, into one folder:
#   tests/support/screen_shots.sh ZENTARIX OUT_DIR
# Two runs of the same build give the same pictures, so a folder made before a
# change can be compared with one made after it (cmp, file by file): a
# reshaping of the code that must not change what the user sees keeps every
# picture identical.
set -euo pipefail
exe="$(realpath "$1")"; out="$(mkdir -p "$2" && cd "$2" && pwd)"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

shoot() {  # shoot NAME: the script on standard input runs on a fresh folder
  local name=$1 f
  f="$folder/$name"; mkdir -p "$f"
  sed "s|@|$out/$name-|g" | (cd "$f" && "$exe" --headless --folder "$f" > "$out/$name.log" 2>&1)
}

shoot splash <<'S'
wait 600
shot @growing.png
wait 1300
shot @full.png
S

shoot simple <<'S'
wait 3000
key #26
tap 45 155
shot @pad.png
down 20 230
shot @pressed.png
up 20 230
key 7
key +
key 8
shot @typed.png
key =
shot @result.png
key #35
shot @step_run.png
key #35
key Mn
shot @memory_panel.png
key Mn
key #26
shot @menu.png
tap 120 60
key 1
key /
key 0
answer ok @syntax_box.png
key =
shot @error_box.png
tap 120 60
shot @after_error.png
S

shoot scientific <<'S'
wait 3000
shot @first_screen.png
key #26
tap 45 105
shot @pad.png
key #82
shot @page1.png
key #83
shot @page2.png
key #84
shot @page3.png
key #85
shot @page4.png
key #86
shot @page5.png
key #87
shot @page6.png
key #88
shot @page7.png
key #81
answer ok @info_box.png
key #36
key sin
key 3
key 0
key )
shot @typed.png
down 40 80
move 90 80
shot @marking.png
up 90 80
key C
tap 15 7
shot @popup_unit.png
tap 165 180
shot @popup_unit_page.png
tap 15 7
tap 72 7
shot @popup_data_type.png
tap 72 7
tap 97 7
shot @popup_angle.png
tap 72 7
key Var
shot @popup_variable.png
key Var
tap 24 103
shot @popup_history.png
tap 24 103
tap 45 7
shot @step_status.png
tap 45 7
key Mn
shot @memory_panel.png
key Mn
key 2
key +
key 3
key =
shot @result.png
key 1
key /
key 0
key =
shot @error_box.png
down 225 7
shot @status_pressed.png
S

shoot data_types <<'S'
wait 3000
key #26
tap 45 105
tap 72 7
tap 60 67
shot @matrix.png
tap 72 7
tap 60 85
shot @vector.png
tap 72 7
tap 60 103
shot @complex.png
key 2
key +
key 3
key =
shot @complex_result.png
tap 72 7
tap 60 121
shot @polar.png
tap 72 7
tap 60 49
shot @decimal.png
S

shoot base <<'S'
wait 3000
key #26
tap 195 155
shot @pad.png
key 1
key F
shot @typed.png
tap 100 75
shot @lower_line.png
tap 220 35
shot @popup_upper.png
tap 40 85
shot @upper_hex.png
tap 220 75
shot @popup_lower.png
tap 40 103
shot @lower_binary.png
tap 90 7
shot @words16.png
tap 150 7
shot @words32.png
key #36
shot @menu.png
S

shoot settings <<'S'
wait 3000
key #26
tap 95 255
shot @page0.png
press 1038
press 1028
shot @page0_changed.png
select 1055 1
shot @page1.png
select 1055 2
shot @page2.png
press 1038
shot @page2_stepped.png
press 1
shot @after.png
S

shoot about <<'S'
wait 3000
key #26
tap 145 255
shot @open.png
type sums
press 1079
press 1082
shot @names.png
answer ok @overwrite_box.png
press 1079
press 1078
key 4
key 2
down 120 50
wait 300
shot @recording.png
wait 800
up 120 50
key C
key #26
tap 145 255
press 1080
wait 300
shot @playing.png
wait 10000
shot @played.png
S

shoot table <<'S'
wait 3000
key #26
tap 95 155
shot @grid.png
key mode
shot @popup_mode.png
tap 100 30
key edit
shot @popup_edit.png
tap 100 30
key inputM
shot @popup_input.png
tap 60 70
tap 50 46
key C
key 2
key +
key 3
key =
shot @calcul_input.png
key calcul
shot @popup_calculate.png
tap 60 106
shot @calculated.png
key mode
tap 60 70
key edit
shot @popup_function_edit.png
tap 60 124
shot @positions.png
key elem.
shot @popup_elements.png
tap 60 52
key func.
shot @popup_functions.png
tap 100 30
key mode
tap 60 88
shot @title_design.png
S

shoot statistic <<'S'
wait 3000
key #26
tap 145 105
tap 60 33
key 1
tap 90 33
key 3
tap 60 46
key 2
tap 90 46
key 5
shot @data.png
key #87
shot @page6.png
key #49
shot @result.png
tap 120 7
key #71
shot @formula.png
S

shoot buy_list <<'S'
wait 3000
key #26
tap 145 155
key calcul
shot @calculated.png
key title
shot @titles.png
key title
tap 232 88
shot @scrolled.png
S

shoot lists <<'S'
wait 3000
tap 125 7
shot @const_use.png
tap 83 7
shot @sub_chooser.png
tap 83 7
tap 190 7
shot @item_chooser.png
tap 190 7
tap 218 8
tap 155 7
shot @func_use.png
tap 218 8
tap 185 7
shot @table_use.png
tap 218 8
key #26
tap 95 205
shot @const_edit.png
tap 100 30
shot @const_edit_value.png
tap 224 7
shot @add_popup.png
answer yes
tap 130 59
shot @const_added.png
tap 224 55
key #26
tap 145 205
tap 100 30
shot @func_edit_expression.png
tap 224 55
key #26
tap 45 205
shot @file_menu.png
tap 80 42
shot @file_name_dialog.png
type /x
answer ok @refused_name_box.png
press 1
press 2
S
echo "pictures in $out: $(ls "$out"/*.png | wc -l)"
