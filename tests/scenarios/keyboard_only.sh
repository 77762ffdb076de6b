#!/usr/bin/env bash
# By the keyboard alone: ten cards learnt with Enter, one card changed in the card editor (F2,
# Enter), and a word list imported through "From file..." on the Dictionaries tab, reached with
# Tab and the arrows, its path typed into the file dialog; then the program closed with Escape.
# Each key waits for what it changed on the screen: the focus frame it moved, the page or card.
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
press_and_see card F2
press ctrl+a
after page xdotool type --delay 40 'house = dom'
press_and_see card Return

# The Dictionaries tab: Tab goes from the card screen through the top bar's four controls to the
# row of tabs, whose Right arrow opens the next tab; Tab then goes to the list of dictionaries.
for n in 1 2 3 4 5; do
    press_and_see bars Tab
done
press_and_see page Right
press_and_see page Right
press_and_see page Tab
# Tab goes down the column of buttons beside the list until the file dialog of "From file..."
# opens on Space: Mix, Sort and Delete come first.
file_dialog_opened()
{
    local step
    for step in 1 2 3 4; do
        press_and_see page Tab || return 1
    done
    press space
    wait_until 10 popup_open
}
file_dialog_opened || echo "the file dialog did not open"
# The dialog takes the path typed into its file name; Enter closes the completion list that
# may come up over it, then the dialog.
dialog=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$window" | head -n 1)
timeout 5 xdotool windowfocus --sync "$dialog" || true
xdotool type --delay 40 "$WORK/Sky.txt"
for attempt in 1 2 3; do
    xdotool key Return
    wait_until 3 popup_closed && break
done
imported() { [ -f "$dictionaries/Sky.txt" ]; }
wait_until 10 imported || echo "the word list was not copied into the dictionaries"

close_program
check "cards left in the dictionary learnt from" 4 "$(card_count "$dictionaries/Words.txt")"
check "the changed card, at the top of its dictionary" "house = dom" \
    "$(card_lines "$dictionaries/Words.txt" | head -n 1)"
check "cards in the learnt list" 10 "$(card_count "$learnt_list")"
check "the imported word list" "sun = солнце|moon = луна" \
    "$(card_lines "$dictionaries/Sky.txt" | paste -sd'|')"
check "the dictionary open at the close" Sky.txt "$(remembered_dictionary)"
finish
