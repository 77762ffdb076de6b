#!/usr/bin/env bash
# By the keyboard alone: ten cards learnt with Enter, one card changed in the card editor (F2,
# Enter), and a word list imported through "From file..." on the Dictionaries tab, reached with
# Tab and the arrows, its file named in the file dialog; then the program closed with Escape.
source "$(dirname "$0")/harness.sh"

install_program
words=()
for n in 01 02 03 04 05 06 07 08 09 10 11 12 13 14; do
    words+=("word$n = слово$n")
done
write_dictionary Words "${words[@]}"
remember_dictionary Words
printf '%s\r\n' "sun = солнце" "moon = луна" >"$WORK/Sky.txt"

start_program

# Ten cards learnt: Right draws the first, Enter learns each and shows the next.
press_and_see card Right
for n in 1 2 3 4 5 6 7 8 9 10; do
    press_and_see counts Return || break
done

# The card on screen changed: F2 opens it in the editor, its text is replaced and Enter keeps it.
editor_open() { popup_open || colour_is 455 300 '#2b3a4a'; }
press F2
wait_until 10 colour_is 455 300 '#2b3a4a' || echo "the card editor did not open"
press ctrl+a
xdotool type --delay 40 'house = dom'
press_and_see card Return

# The Dictionaries tab: Tab from the card screen goes round the top bar to the tabs, whose Right
# arrow opens the next tab; the keys then go to the list of dictionaries.
dictionaries_shown() { colour_is 300 76 '#ffffff' || colour_is_not 300 76 '#ffffff'; }
list_highlighted() { colour_is_not 300 76 '#ffffff' && colour_is 300 76 "$(colour 300 76)"; }
press Tab Tab Tab Tab Tab
press_and_see card Right
press_and_see card Right
# From the list, Tab goes down the column of buttons: Mix, Sort, Delete, From file.
press Tab Tab Tab Tab space
wait_until 10 popup_open || echo "the file dialog did not open"
dialog=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$window" | head -n 1)
timeout 5 xdotool windowfocus --sync "$dialog" || true
xdotool type --delay 40 "$WORK/Sky.txt"
xdotool key Return
wait_until 10 popup_closed || echo "the file dialog did not close"
imported() { [ -f "$dictionaries/Sky.txt" ]; }
wait_until 10 imported || echo "the word list was not copied"

close_program
check "cards left in the dictionary learnt from" 4 "$(card_count "$dictionaries/Words.txt")"
check "the changed card, at the top of its dictionary" "house = dom" \
    "$(card_lines "$dictionaries/Words.txt" | head -n 1)"
check "cards in the learnt list" 10 "$(card_count "$learnt_list")"
check "the imported word list" "sun = солнце|moon = луна" \
    "$(card_lines "$dictionaries/Sky.txt" | paste -sd'|')"
check "the dictionary open at the close" Sky.txt "$(remembered_dictionary)"
finish
