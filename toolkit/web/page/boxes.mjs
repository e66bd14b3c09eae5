// The modal dialogs: the message box, the error box and the colour chooser, each a <dialog>
// shown with showModal(), over its owner's frame while that frame is on the page. Everything
// behind a modal dialog takes no click or key, nor any click queued for it. A dialog's answer goes
// to the program as an event; the program takes the dialog away when its modal loop ends, and the
// focus goes back to where it was when the first of the dialogs open opened.
import {openColorChooser} from "./chooser/dialog.mjs";
import {LANGUAGES} from "./chooser_words.mjs";
import {dialogOpened, forget, push} from "./events.mjs";
import {desktopElement, dropStandIns, element, node} from "./frames.mjs";
import {BOX_KIND, CUSTOM_COLORS, DIALOG_ANSWER, PAGE_EVENT_KIND} from "./protocol.mjs";
import {keepOnScreen} from "./fit.mjs";
import {noteError} from "./status.mjs";

const open = new Map();
// Where the focus was as the first of the open dialogs opened.
let focusBefore = null;

// Every dialog is registered here as it opens, before it is shown and takes the focus.
function opening(id, dialog) {
  if (open.size === 0 && focusBefore === null) focusBefore = document.activeElement;
  open.set(id, dialog);
  dialogOpened(1);
}

// The last dialog gone, the focus goes back, as a desktop gives it back to the owner window's
// control. It waits a task: a chain of dialogs (the chooser, a refusal, the chooser again) opens
// the next before then, and the focus stays for the chain's end.
function closed() {
  dialogOpened(-1);
  if (open.size > 0) return;
  setTimeout(() => {
    if (open.size > 0 || focusBefore === null) return;
    const before = focusBefore;
    focusBefore = null;
    if (before.isConnected && before !== document.activeElement) before.focus();
  }, 0);
}

function host(owner) {
  const frame = node(owner);
  return frame && frame.isConnected ? frame : desktopElement() || document.body;
}

// As on a desktop, a dialog opens centred over its owner's frame, kept on the screen
// (fit.mjs) until it closes.
function centreOver(dialog, owner) {
  return keepOnScreen(dialog, () => node(owner));
}

function answer(id, value) {
  const dialog = open.get(id);
  if (dialog === undefined || dialog.answered) return;
  dialog.answered = true;
  push(PAGE_EVENT_KIND.ANSWER, id, value);
}

function button(parent, label, name, onClick) {
  const made = element("button", "zw-button", parent);
  made.type = "button";
  made.textContent = label;
  made.dataset.name = name;
  made.addEventListener("click", onClick);
  return made;
}

// The box's words, and the sign of an error beside them.
function boxBody(box, id, kind, text) {
  const body = element("div", "zw-box-body", box);
  if (kind !== BOX_KIND.MESSAGE) {
    element("span", "zw-error-icon", body).setAttribute("aria-hidden", "true");
  }
  const words = element("div", "zw-box-text", body);
  words.id = "zw-box-text-" + id;
  box.setAttribute("aria-describedby", words.id);
  element("p", "", words).textContent = text;
  if (kind === BOX_KIND.ERROR_THAT_CAN_END) {
    element("p", "", words).textContent = "Press OK to go on, or End Program to close it.";
  }
}

// 0 where the browser has no modal dialogs.
export function openBox(id, owner, kind, caption, text) {
  // A box before the window (an error at start) stands over no window.
  dropStandIns();
  const box = document.createElement("dialog");
  if (typeof box.showModal !== "function") return 0;
  box.className = "zw-box";
  box.dataset.name = kind === BOX_KIND.MESSAGE ? "toolkit_message_box" : "toolkit_error_box";
  if (kind !== BOX_KIND.MESSAGE) box.setAttribute("role", "alertdialog");
  const bar = element("div", "zw-title", box);
  const title = element("span", "zw-caption", bar);
  title.textContent = caption;
  title.id = "zw-box-caption-" + id;
  box.setAttribute("aria-labelledby", title.id);
  boxBody(box, id, kind, text);
  const buttons = element("div", "zw-box-buttons", box);
  const ok = button(buttons, "OK", "ok", () => answer(id, DIALOG_ANSWER.OK));
  if (kind === BOX_KIND.ERROR_THAT_CAN_END) {
    button(buttons, "End Program", "end_program", () => answer(id, DIALOG_ANSWER.END_PROGRAM));
  }
  // Escape goes on, as the box's OK does; ending the program takes its own button.
  box.addEventListener("cancel", (event) => {
    event.preventDefault();
    answer(id, DIALOG_ANSWER.OK);
  });
  host(owner).appendChild(box);
  const entry = {answered: false, close: null};
  opening(id, entry);
  box.showModal();
  const release = centreOver(box, owner);
  entry.close = () => {
    release();
    box.remove();
  };
  ok.focus();
  console.log(caption + ": " + text);
  if (kind !== BOX_KIND.MESSAGE) noteError(text);
  return 1;
}

// The chooser speaks the browser's language where Qt's catalogues have its words: the first of
// the user's languages that they have, as de-AT finds de and pt-BR pt_BR; none for English.
function chooserLanguage() {
  for (const tag of navigator.languages || [navigator.language]) {
    const [language, region] = String(tag).split("-");
    for (const name of [region ? `${language}_${region.toUpperCase()}` : null, language]) {
      if (name && LANGUAGES.includes(name)) return name;
    }
    if (language === "en") break;
  }
  return null;
}

// The words of the browser's language, fetched from beside the program's script as the program
// starts, so that they are there when the chooser first opens (until then it speaks English).
let chooserWords = {};
export function fetchChooserWords(script) {
  if (typeof navigator !== "object" || typeof fetch !== "function") return;
  const language = chooserLanguage();
  if (language === null) return;
  const url = new URL(`words/${language}.json`, script);
  fetch(url, {credentials: "same-origin"})
      .then((response) => {
        if (!response.ok) throw new Error(response.status + " " + response.statusText);
        return response.json();
      })
      .then((words) => {
        chooserWords = words;
      }, (error) => console.warn(`zorbel: the chooser's words (${url}): ${error.message}`));
}

// Colours here are 0xRRGGBB.
export function openChooser(id, owner, title, color, custom) {
  if (typeof HTMLDialogElement !== "function") return 0;
  const dialog = {answered: false, answer: null, close: null};
  opening(id, dialog);
  const where = host(owner);
  const words = chooserWords;
  dialog.close = openColorChooser(where, {title, color, custom, words}, (chosen) => {
    dialog.answer = chosen;
    answer(id, chosen ? DIALOG_ANSWER.OK : DIALOG_ANSWER.CANCEL);
  });
  const chooser = where.querySelector("dialog[data-name=toolkit_color_chooser]:last-of-type");
  if (chooser && words.direction) chooser.dir = words.direction;
  if (chooser) {
    const release = centreOver(chooser, owner);
    const closeChooser = dialog.close;
    dialog.close = () => {
      release();
      closeChooser();
    };
  }
  return 1;
}

export function chooserAnswer(id) {
  const dialog = open.get(id);
  return dialog && dialog.answer ? dialog.answer
                                 : {color: 0, custom: new Array(CUSTOM_COLORS).fill(0)};
}

export function close(id) {
  forget(id);
  const dialog = open.get(id);
  if (dialog === undefined) return;
  open.delete(id);
  if (dialog.close) dialog.close();
  closed();
}

export function closeAll() {
  for (const id of [...open.keys()]) close(id);
}
