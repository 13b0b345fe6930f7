import { tr } from '../i18n';
import type { Tool } from '../tool';

export const drawer: Tool = {
    id: 'drawer',
    title: () => tr('Web', 'drawer'),
    mount(host) {
        host.textContent = '';
    },
};
