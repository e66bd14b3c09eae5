// The modal dialogs: the message box, the error box and the colour chooser, each a <dialog>
// shown with showModal(), over its owner's frame while that frame is on the page. Everything
// behind a modal dialog takes no click or key. A dialog's answer goes to the program as an
// event; the program takes the dialog away when its modal loop ends.
var PageBoxes = {
  OK: 1,
  END_PROGRAM: 2,
  open: new Map(),

  host(owner) {
    const frame = PageFrames.node(owner);
    return frame && frame.isConnected ? frame : PageFrames.desktop || document.body;
  },

  // As on a desktop, a dialog opens centred over its owner's frame, kept on the page.
  centreOver(dialog, owner) {
    const frame = PageFrames.node(owner);
    if (!frame || !frame.isConnected || frame.hidden) return;
    const f = frame.getBoundingClientRect();
    const d = dialog.getBoundingClientRect();
    dialog.style.margin = "0";
    dialog.style.right = "auto";
    dialog.style.bottom = "auto";
    dialog.style.left = Math.round(Math.max(0, f.left + (f.width - d.width) / 2)) + "px";
    dialog.style.top = Math.round(Math.max(0, f.top + (f.height - d.height) / 2)) + "px";
  },

  answer(id, value) {
    const dialog = this.open.get(id);
    if (dialog === undefined || dialog.answered) return;
    dialog.answered = true;
    PageEvents.push(PageEvents.ANSWER, id, value);
  },

  // kind 0: a message; 1: an error; 2: an error that offers to end the program.
  openBox(id, owner, kind, caption, text) {
    // A box before the window (an error at start) stands over no window.
    PageFrames.dropStandIns();
    const box = document.createElement("dialog");
    if (typeof box.showModal !== "function") return 0;
    box.className = "zw-box";
    box.dataset.name = kind === 0 ? "toolkit_message_box" : "toolkit_error_box";
    if (kind !== 0) box.setAttribute("role", "alertdialog");
    const bar = PageFrames.element("div", "zw-title", box);
    const title = PageFrames.element("span", "zw-caption", bar);
    title.textContent = caption;
    title.id = "zw-box-caption-" + id;
    box.setAttribute("aria-labelledby", title.id);
    const body = PageFrames.element("div", "zw-box-body", box);
    if (kind !== 0) {
      PageFrames.element("span", "zw-error-icon", body).setAttribute("aria-hidden", "true");
    }
    const words = PageFrames.element("div", "zw-box-text", body);
    words.id = "zw-box-text-" + id;
    box.setAttribute("aria-describedby", words.id);
    PageFrames.element("p", "", words).textContent = text;
    if (kind === 2) {
      PageFrames.element("p", "", words).textContent =
          "Press OK to go on, or End Program to close it.";
    }
    const buttons = PageFrames.element("div", "zw-box-buttons", box);
    const ok = this.button(buttons, "OK", "ok", () => this.answer(id, this.OK));
    if (kind === 2) {
      this.button(buttons, "End Program", "end_program", () => this.answer(id, this.END_PROGRAM));
    }
    // Escape goes on, as the box's OK does; ending the program takes its own button.
    box.addEventListener("cancel", (event) => {
      event.preventDefault();
      this.answer(id, this.OK);
    });
    this.host(owner).appendChild(box);
    this.open.set(id, {element: box, answered: false, close: () => box.remove()});
    box.showModal();
    this.centreOver(box, owner);
    ok.focus();
    console.log(caption + ": " + text);
    if (kind !== 0) PageStatus.lastError = text;
    return 1;
  },

  button(parent, label, name, onClick) {
    const button = PageFrames.element("button", "zw-button", parent);
    button.type = "button";
    button.textContent = label;
    button.dataset.name = name;
    button.addEventListener("click", onClick);
    return button;
  },

  openChooser(id, owner, title, color, custom) {
    if (typeof HTMLDialogElement !== "function") return 0;
    const dialog = {answered: false, answer: null, close: null};
    this.open.set(id, dialog);
    const host = this.host(owner);
    const words = this.chooserWords();
    dialog.close = openColorChooser(host, {title, color, custom, words}, (answer) => {
      dialog.answer = answer;
      this.answer(id, answer ? this.OK : 0);
    });
    const chooser = host.querySelector("dialog[data-name=toolkit_color_chooser]:last-of-type");
    if (chooser && words.direction) chooser.dir = words.direction;
    if (chooser) this.centreOver(chooser, owner);
    return 1;
  },

  // The chooser speaks the browser's language where Qt's catalogues have its words: the first of
  // the user's languages that they have, as de-AT finds de and pt-BR pt_BR.
  chooserWords() {
    for (const tag of navigator.languages || [navigator.language]) {
      const [language, region] = String(tag).split("-");
      for (const name of [region ? `${language}_${region.toUpperCase()}` : null, language]) {
        if (name && Object.prototype.hasOwnProperty.call(ChooserCatalogue, name)) {
          return ChooserCatalogue[name];
        }
      }
      if (language === "en") break;
    }
    return {};
  },

  chooserAnswer(id) {
    const dialog = this.open.get(id);
    return dialog && dialog.answer ? dialog.answer : {color: 0, custom: new Array(16).fill(0)};
  },

  close(id) {
    const dialog = this.open.get(id);
    if (dialog === undefined) return;
    this.open.delete(id);
    if (dialog.close) dialog.close();
  },

  closeAll() {
    for (const id of [...this.open.keys()]) this.close(id);
  },
};
