// Draws a region's two sprites: the picture (backdrop and borders) and the tiles.
import { HEIGHT } from './regions.js';

const INK = '#10161f';
/** How far a tile reaches out to sea, which makes coasts and islands easier to tap. */
const SHALLOWS = 11;

const round = (value) => Math.round(value * 10) / 10;
const point = ([x, y]) => `${round(x)} ${round(y)}`;
const line = (points) => `M${points.map(point).join(' ')}`;
const path = (shape) => shape.flat().map((ring) => `${line(ring)}Z`).join('');
const stroke = (colour, width, opacity = 1) =>
  `fill="none" stroke="${colour}" stroke-width="${width}" stroke-opacity="${opacity}"`;

function sprite(width, height, attributes, description, body) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ${attributes}>
<desc>${description} Made by tools/maps; do not edit.</desc>
${body}
</svg>
`;
}

/** Evenly but irregularly spread points, the same on every run. */
const scatter = (count, width) =>
  Array.from({ length: count }, (_, i) => [((i * 0.7548777) % 1) * width, ((i * 0.5698403) % 1) * HEIGHT]);

function mountainRange([[x0, y0], [x1, y1]], areas) {
  const count = Math.round(Math.hypot(x1 - x0, y1 - y0) / 19);
  const coversName = ([x, y]) => areas.some(({ centre }) => Math.abs(x - centre[0]) < 48 && Math.abs(y - centre[1]) < 22);
  return Array.from({ length: count + 1 }, (_, i) =>
    [x0 + ((x1 - x0) * i) / count + (i % 2 ? 8 : -8), y0 + ((y1 - y0) * i) / count])
    .filter((peak) => !coversName(peak))
    .map((peak) => `<g transform="translate(${point(peak)})"><path d="M-11 6L0-9-2 6z" fill="#fff" opacity=".2"/>` +
      `<path d="M11 6L0-9-2 6z" fill="${INK}" opacity=".3"/></g>`).join('');
}

function compass(at) {
  const needle = (angle, scale) => `<g transform="rotate(${angle}) scale(${scale})">` +
    `<path d="M0-56L10-10 0 0z" fill="#ee9c14"/><path d="M0-56L-10-10 0 0z" fill="#ffe372"/>` +
    `<path d="M-10-10L0-56 10-10" ${stroke(INK, 2.5)}/></g>`;
  return `<g transform="translate(${point(at)})"><circle r="40" ${stroke('#8fdcf5', 7, 0.25)}/>` +
    `<circle r="47" ${stroke('#8fdcf5', 1.5, 0.6)}/>${[45, 135, 225, 315].map((a) => needle(a, 0.6)).join('')}` +
    `${[0, 90, 180, 270].map((a) => needle(a, 1)).join('')}<circle r="5" fill="${INK}"/></g>`;
}

const saucer = (at, i) => `<g transform="translate(${point(at)}) rotate(${i % 2 ? 9 : -9})">` +
  `<ellipse cy="12" rx="46" ry="26" fill="url(#acid)" opacity=".45"/><g stroke="${INK}" stroke-width="3">` +
  `<ellipse rx="34" ry="11" fill="url(#chitin)"/><path d="M-15-4a15 15 0 0 1 30 0q-15 6-30 0z" fill="#8dff5a"/></g>` +
  `<path d="M-21 2h.1M-8 5h.1M8 5h.1M21 2h.1" ${stroke('#e4ffc9', 4)}/></g>`;

function seaRoute([[x0, y0], [x1, y1]]) {
  const curve = `M${point([x0, y0])}Q${point([(x0 + x1) / 2, (y0 + y1) / 2 - Math.abs(x1 - x0) / 6])} ${point([x1, y1])}`;
  const port = (x, y) => `<circle cx="${round(x)}" cy="${round(y)}" r="5" fill="#ffe372" stroke="${INK}" stroke-width="2"/>`;
  return `<path d="${curve}" ${stroke('#ffe372', 4.5)} stroke-dasharray="0.1 11"/>${port(x0, y0)}${port(x1, y1)}`;
}

export function pictureSprite(map) {
  const { width, areas } = map;
  const sheet = `width="${width}" height="${HEIGHT}"`;
  const waves = scatter(width / 9, width).map((at) => `M${point(at)}q5-5 10 0t10 0`).join('');
  const blight = scatter(width / 3, width).map(([x, y], i) =>
    `<ellipse cx="${round(x)}" cy="${round(y)}" rx="${5 + ((i * 7) % 13)}" ry="${3 + ((i * 7) % 13) / 2}"/>`).join('');
  const shore = (reach, opacity) => `<use href="#shores" ${stroke('#5fd0f0', reach, opacity)}/>`;
  return sprite(width, HEIGHT, 'data-density="0.85"', `Map of ${map.name}. 0 occupied land and sea, 1 borders.`, `<defs>
<linearGradient id="map_sea" x2="0" y2="1"><stop stop-color="#123a5c"/><stop offset="1" stop-color="#17618a"/></linearGradient>
<linearGradient id="map_occupied" x2="0" y2="1"><stop stop-color="#6a4a8c"/><stop offset="1" stop-color="#47306a"/></linearGradient>
<linearGradient id="map_abroad" x2="0" y2="1"><stop stop-color="#39475a"/><stop offset="1" stop-color="#4b4a4c"/></linearGradient>
<path id="land" d="${path(map.land)}"/>
<path id="shores" d="${path([...map.land, ...map.abroad])}"/>
<clipPath id="on_land"><use href="#land"/></clipPath>
</defs>
<g class="frame">
<rect ${sheet} fill="url(#map_sea)"/>
<path d="${waves}" ${stroke('#8fdcf5', 2, 0.16)}/>
${shore(58, 0.07)}${shore(36, 0.1)}${shore(16, 0.16)}
<path d="${path(map.abroad)}" fill="#3f4958" stroke="#3f4958" stroke-width="7"/>
<path d="${path(map.abroad)}" fill="url(#map_abroad)" stroke="${INK}" stroke-width="2" stroke-opacity=".45"/>
<path d="${map.grid.map(line).join('')}" ${stroke('#bfeaff', 1.2, 0.13)}/>
<use href="#land" y="7" fill="${INK}" stroke="${INK}" stroke-width="5" opacity=".55"/>
<use href="#land" fill="url(#map_occupied)"/>
<g clip-path="url(#on_land)"><g fill="#2a1747" opacity=".22">${blight}</g><use href="#land" ${stroke('#c06be8', 14, 0.28)}/></g>
${compass(map.compass)}
${map.saucers.map(saucer).join('\n')}
<rect width="${width}" height="46" fill="url(#ceiling)"/>
</g>
<g class="frame">
${map.mountains.map((range) => mountainRange(range, areas)).join('\n')}
<path d="${areas.map(({ shape }) => path(shape)).join('\n')}" ${stroke(INK, 2.6)}/>
${map.seaRoutes.map(seaRoute).join('\n')}
</g>`);
}

/** The even width (axis 0) or height (axis 1) of the box around an area's centre that holds all of its tile. */
export function tileExtent({ shape, centre }, axis) {
  return 2 * Math.ceil(Math.max(...shape.flat(2).map((p) => Math.abs(p[axis] - centre[axis]))) + SHALLOWS);
}

export function tilesSprite(map) {
  const areas = map.areas.toSorted((a, b) => a.index - b.index);
  const [width, height] = [0, 1].map((axis) => Math.max(...areas.map((area) => tileExtent(area, axis))));
  const outlines = areas.map(({ index, shape }) =>
    `<path id="area${index}" d="${path(shape)}"/><clipPath id="in${index}"><use href="#area${index}"/></clipPath>`);
  const frames = areas.map(({ index, centre }) => {
    const use = (paint) => `<use href="#area${index}" ${paint}/>`;
    return `<g class="frame"><g transform="translate(${width / 2 - centre[0]} ${height / 2 - centre[1]})">` +
      `<g clip-path="url(#off_land)">${use(stroke('#a8a8a8', 2 * SHALLOWS, 0.56))}</g>${use('fill="#fff"')}` +
      `<g clip-path="url(#in${index})">${use('y="5" x="2" fill="url(#map_tile)"')}` +
      `${use(`y="-3" x="-1" ${stroke('#000', 7, 0.16)}`)}</g>${use(stroke(INK, 3))}</g></g>`;
  });
  return sprite(width, height, 'data-origin="center" data-mask="exact" data-density="0.85"', `Areas of ${map.name}, one frame for each index.`, `<defs>
<linearGradient id="map_tile" x2="0" y2="1"><stop stop-color="#ececec"/><stop offset="1" stop-color="#bdbdbd"/></linearGradient>
<clipPath id="off_land"><path clip-rule="evenodd" d="M0 0H${map.width}V${HEIGHT}H0Z${path(map.land)}"/></clipPath>
${outlines.join('\n')}
</defs>
${frames.join('\n')}`);
}
