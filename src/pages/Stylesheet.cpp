/*
 * Holds the one style sheet of the pages as a single constant. Stylesheet returns a view of a raw
 * string literal, which lives in static storage, so the view stays valid for the whole run and no
 * call builds or copies anything. The rules reach the markup only through element names and
 * classes such as rows, texts, text, text-title, cycles, grids and forecast, which the page
 * builders put on their lists and tables. Renaming a class on one side alone leaves that markup
 * unstyled.
 */
#include "pages/Stylesheet.h"

namespace numchart {

// Sizes in rem: 1rem is 16 CSS pixels, so no text is under 14 and every button is at least
// 44 x 44 (2.75rem), a finger's width on a phone.
std::string_view Stylesheet() {
  // The literal is raw so the quoted font names need no escapes, and it closes at the first )"
  // sequence, so the CSS must never contain one. In a .rows row, dt, dd and dd.text share one
  // wrapping flex line, and the 100% basis of dd.text always pushes a value's text onto a line of
  // its own under its caption and value. Below 40rem, the width of main, .compared drops to
  // 0.875rem (exactly 14px) and each row becomes a four-column grid: two columns share what is
  // left beside two fixed 3.25rem (52px) ones, and minmax(0, 1fr) lets long values shrink and
  // wrap.
  return R"(body { margin: 0; font-family: "Liberation Sans", Arial, sans-serif; background: #f0f0f0; }
main { max-width: 40rem; margin: 0 auto; padding: 1rem; background: #fff; }
h1 { font-size: 1.4rem; }
h2 { font-size: 1.2rem; margin: 1.5rem 0 0.5rem; }
h3 { font-size: 1.05rem; margin: 1rem 0 0.5rem; }
h4 { font-size: 1rem; margin: 0.75rem 0 0.25rem; }
fieldset { border: 0; padding: 0; margin: 0 0 1rem; }
legend, label { display: block; font-weight: bold; margin-bottom: 0.25rem; }
.date .part { display: inline-block; margin-right: 1rem; }
.date label { font-weight: normal; font-size: 0.9rem; }
input { font-size: 1.1rem; padding: 0.5rem; min-height: 2.75rem; box-sizing: border-box; }
.field input { width: 100%; }
.field { margin: 0 0 1rem; }
.partner { border-top: 1px solid #888; padding-top: 0.5rem; }
.partner legend { float: left; width: 100%; }
.partner legend h2 { margin: 0.5rem 0 0.25rem; }
.hint { clear: left; margin: 0 0 0.75rem; }
button { display: inline-block; font-size: 1.1rem; font-weight: bold; padding: 0.6rem 1.2rem;
  min-height: 2.75rem; min-width: 2.75rem; box-sizing: border-box; border: 1px solid #444;
  background: #eee; color: #000; cursor: pointer; }
button:focus-visible { outline: 3px solid #1a4d8f; outline-offset: 2px; }
.messages { border: 2px solid #b00; background: #fee; padding: 0.25rem 1rem; margin-bottom: 1rem; }
.message { color: #900; font-weight: bold; }
figure { margin: 0 0 1rem; }
svg.chart { display: block; width: 100%; height: auto; border: 1px solid #888;
  box-sizing: border-box; }
svg.combined { display: block; width: 100%; max-width: 22rem; height: auto; }
figcaption p { margin: 0.5rem 0 0; }
.persons { margin-bottom: 1rem; }
.rows.persons dt { flex: 0 0 5.5rem; }
.rows.persons dd { flex: 1 1 12rem; }
#Uskalia { font-family: "Liberation Mono", "Courier New", monospace; font-weight: bold; }
.actions { margin-bottom: 1rem; }
.downloads { display: flex; flex-wrap: wrap; gap: 0.5rem; margin-bottom: 0.75rem; }
button.download.pdf { background: #1a4d8f; color: #fff; font-size: 1.3rem; }
.again { margin: 0; }
dl { margin: 0; }
dt { font-weight: bold; }
.rows div { display: flex; flex-wrap: wrap; gap: 0 1rem; padding: 0.2rem 0;
  border-bottom: 1px solid #ddd; }
.rows dt { flex: 1 1 11rem; }
.rows dd { margin: 0; flex: 1 1 7rem; overflow-wrap: anywhere;
  font-family: "Liberation Mono", "Courier New", monospace; }
.cycles { margin: 0; padding: 0; list-style: none;
  font-family: "Liberation Mono", "Courier New", monospace; }
.grids { display: flex; flex-wrap: wrap; gap: 1rem; }
table { border-collapse: collapse; }
caption { font-weight: bold; text-align: left; padding-bottom: 0.25rem; }
.grid caption { white-space: nowrap; }
.grid td { border: 1px solid #444; min-width: 2.5rem; height: 2.5rem; padding: 0.2rem;
  text-align: center; vertical-align: middle; font-family: "Liberation Mono", "Courier New", monospace; }
.sums { display: flex; flex-wrap: wrap; gap: 0.25rem 1rem; margin: 0.5rem 0 0; max-width: 20rem; }
.sums div { display: flex; gap: 0.25rem; }
.sums dd { margin: 0; font-family: "Liberation Mono", "Courier New", monospace; }
.red { color: #b00; }
.text { font-family: "Liberation Sans", Arial, sans-serif; overflow-wrap: break-word; }
.rows dd.text { flex: 1 1 100%; margin: 0 0 0.3rem; font-family: inherit; }
.text p { margin: 0.3rem 0; }
.text-title { font-weight: bold; }
.texts { margin-top: 0.5rem; }
.texts div { padding: 0.2rem 0; border-bottom: 1px solid #ddd; }
.texts dd { margin: 0; }
.compared { width: 100%; }
.compared th, .compared td { border-bottom: 1px solid #ccc; padding: 0.3rem 0.25rem;
  text-align: left; vertical-align: top; overflow-wrap: break-word; }
.compared td { font-family: "Liberation Mono", "Courier New", monospace; }
.compared td:nth-child(n+4), .compared thead th:nth-child(n+4) { white-space: nowrap; }
.compared thead th { vertical-align: bottom; }
.forecast { width: 100%; margin-top: 1rem; }
.forecast th, .forecast td { border-bottom: 1px solid #ccc; padding: 0.3rem 0.25rem; text-align: right; }
.forecast thead th { vertical-align: bottom; }
/* On a narrow screen each row of two persons' values puts its caption on a line of its own
   above the four values. */
@media (max-width: 40rem) {
  .compared { font-size: 0.875rem; }
  .compared tr { display: grid; grid-template-columns: minmax(0, 1fr) minmax(0, 1fr) 3.25rem 3.25rem;
    gap: 0 0.375rem; }
  .compared th, .compared td { padding-left: 0; padding-right: 0; }
  .compared th:first-child { grid-column: 1 / -1; border-bottom: 0; padding-bottom: 0; }
}
)";
}

}  // namespace numchart
